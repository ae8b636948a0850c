/// Scales its object down on a screen that is too narrow for it.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class ShrinkToView : public Component {
public:
    static void Describe(Fields<ShrinkToView>& fields);

private:
    void OnLateUpdate() override;

    float _width = 1.f;  ///< World units that it needs at scale 1, margins included.
};

}  // namespace game
