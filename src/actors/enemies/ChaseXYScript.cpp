/*
 * Moves an enemy along one axis towards the matching coordinate of its target. BeginPlay picks the
 * target, OnUpdate takes one step a frame, and Stand puts the animation at rest when no step can
 * be taken or the game is over.
 */
#include "actors/enemies/ChaseXYScript.h"

#include "actors/bees/BeeScript.h"
#include "actors/bosses/ViduzaBoss.h"
#include "actors/enemies/GenericEnemyScript.h"
#include "core/constants/Tags.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"

namespace game {

REGISTER_COMPONENT(ChaseXYScript, LevelSerializable);

void ChaseXYScript::Describe(Fields<ChaseXYScript>& fields) {
    fields.Add("moveSpeed", &ChaseXYScript::moveSpeed)
        .Add("isChaseX", &ChaseXYScript::isChaseX)
        .Add("isChaseDoda", &ChaseXYScript::isChaseDoda)
        .Add("viduzaController", &ChaseXYScript::viduzaController);
}

void ChaseXYScript::OnCreate() {
    enemyScript = Get<GenericEnemyScript>();
    anim = GetObject()->GetInChildren<Animator>();
    if (!isChaseDoda && anim && viduzaController) anim->SetController(viduzaController);
}

// Not at its first frame, when the game controller may not have collected the bees yet.
void ChaseXYScript::BeginPlay() {
    const auto control = GameControl::Instance();
    if (!control) return;
    target = control->GetBee(isChaseDoda ? Tags::BLUE : Tags::RED);
    if (const ViduzaBoss* runner = World::Find<ViduzaBoss>(); runner && !target && !isChaseDoda)
        target = runner->GetObject();
    if (target) GetTransform()->SetLocalScale(target->GetTransform()->LocalScale());
    control->OnGameOver.Subscribe(this, &ChaseXYScript::Stand);
}

void ChaseXYScript::OnUpdate() {
    const auto control = GameControl::Instance();
    if (!target || !control || !control->IsMoving() || (enemyScript && !enemyScript->CanMove)) return Stand();

    const Vec2 from = GetTransform()->Position2D();
    const int axis = isChaseX ? 0 : 1;
    Vec2 to = from;
    // The other coordinate stays as it was. Chasing x from (2, 3) towards x = 10 at speed 5, a
    // frame of 0.02 seconds leads to (2.1, 3).
    to[axis] = MoveTowards(from[axis], target->GetTransform()->Position()[axis], moveSpeed * Time::Delta());
    // Equal points mean it is already level with its target. The cast covers this frame's step,
    // and a blocked step is dropped whole: there is no way round an obstacle.
    if (to == from || Physics::LineCast(from, to, LayerMask::Of({"Obstacle"}))) return Stand();

    GetTransform()->SetPosition(WithZ(to));
    if (!anim) return;
    // The facing comes from the step itself, so it follows the chosen axis and not the direct line
    // to the target.
    anim->SetInteger("direction", static_cast<int>(BeeScript::GetDirectionFromFacing(WithZ(to - from))));
    anim->SetBool("isRunning", true);
}

void ChaseXYScript::Stand() {
    if (!anim) return;
    anim->SetInteger("direction", static_cast<int>(BeeScript::Direction::NONE));
    anim->SetBool("isRunning", false);
}

}  // namespace game
