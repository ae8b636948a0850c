#include "actors/abilities/ReverseScript.h"

#include "actors/bees/BeeScript.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"

namespace game {

REGISTER_COMPONENT(ReverseScript);

void ReverseScript::OnCreate() {
    bee = Get<BeeScript>();
    // A game over takes the button away before it can be released.
    bee->OnDeath.Subscribe(this, [this](BeeScript*) { SetReversing(false); });
}

void ReverseScript::SetReversing(bool reversing) {
    bee->reverse = abilityActive = reversing;
}

void ReverseScript::OnUpdate() {
    if (abilityActive && bee->IsMoving) GameControl::Instance()->blanc -= Time::Delta() * consumptionRate;
}

}  // namespace game
