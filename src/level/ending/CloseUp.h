/// Moves the main camera in on this object, when a scripted scene's animation says so.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class CloseUp : public Component {
public:
    static void Describe(Fields<CloseUp>& fields);

    void Begin();

private:
    float _zoom = 2.f;
    float _duration = 3.f;  ///< Seconds.
};

}  // namespace game
