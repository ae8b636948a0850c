/// Rides on the tip of the path being drawn in the walking menu, and tells the menu which door it is on.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class FingerHelper : public Component {
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
