/*
 * Turns a facing vector into the direction number of the child animator in every late update. The
 * vector comes from the movement since the last frame or from the way to EndPoint, and IsReverse
 * flips it.
 */
#include "actors/movers/DirectionAnimator.h"

#include "actors/bees/BeeScript.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DirectionAnimator, LevelSerializable);

void DirectionAnimator::Describe(Fields<DirectionAnimator>& fields) {
    fields.Add("_usePreviousPoint", &DirectionAnimator::UsePreviousPoint);
}

int DirectionAnimator::GetDirectionFromFacing(Vec3 facing) {
    return static_cast<int>(BeeScript::GetDirectionFromFacing(facing));
}

void DirectionAnimator::OnCreate() {
    _animator = GetObject()->GetInChildren<Animator>();
}

void DirectionAnimator::OnStart() {
    if (_animator) _animator->SetBool("isRunning", true);
}

void DirectionAnimator::OnLateUpdate() {
    const Vec3 position = GetTransform()->Position();
    const Vec3 facing = Normalized(UsePreviousPoint ? position - _previousPoint : EndPoint - position);
    if (_animator) _animator->SetInteger("direction", GetDirectionFromFacing(IsReverse ? -facing : facing));
    // Kept in both modes, so that UsePreviousPoint can be switched on midway.
    _previousPoint = position;
}

}  // namespace game
