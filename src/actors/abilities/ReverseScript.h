/// The reverse: while it is held, the bee on this object walks its path backwards and the blanc bar drains.
#pragma once

#include "actors/bees/IActiveAbility.h"
#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class BeeScript;

class ReverseScript : public Component, public IActiveAbility {
public:
    static constexpr float consumptionRate = 3.7f;  ///< Blanc a second.

    void OnActivateAbility() override { SetReversing(true); }
    void OnDeactivateAbility() override { SetReversing(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetReversing(bool reversing);

    Ref<BeeScript> bee;
    bool abilityActive = false;
};

}  // namespace game
