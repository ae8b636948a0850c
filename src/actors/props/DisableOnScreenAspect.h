/// Keeps its object for upright screens only, or for wide ones only.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class DisableOnScreenAspect : public Component {
public:
    static void Describe(Fields<DisableOnScreenAspect>& fields);

private:
    void OnCreate() override;

    bool _disableOnWidescreen = false;
};

}  // namespace game
