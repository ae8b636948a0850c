#include "actors/traps/TrapColliderScript.h"

#include "actors/ActorTools.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"

namespace game {

REGISTER_COMPONENT(TrapColliderScript);

void TrapColliderScript::OnTriggerEnter(Collider& other) {
    if (!ActorTools::IsBee(other)) return;
    // The hit names no bee, so no shield can take it.
    GameControl::Instance()->TakeDamage(damage, GetTransform()->Position(), GetObject(), nullptr);
}

}  // namespace game
