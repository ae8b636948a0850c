/*
 * Answers a trigger with three turns in sequence, around the angle the target has at rest.
 */
#include "actors/scenery/RotateInteractable.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
// Three swings share the whole time: 0.5 seconds gives about 0.17 each. The middle one covers
// twice the angle in that time, so it looks faster.
constexpr float kShareOfEachSwing = 0.333f;
}

REGISTER_COMPONENT(RotateInteractable, LevelInteractable);

void RotateInteractable::Describe(Fields<RotateInteractable>& fields) {
    fields.Add("_target", &RotateInteractable::_target)
        .Add("_angle", &RotateInteractable::_angle)
        .Add("_moveTime", &RotateInteractable::_moveTime)
        .Add("_ease", &RotateInteractable::_ease);
}

void RotateInteractable::TriggerUniversal(Vec3 triggerPosition) {
    LevelInteractable::TriggerUniversal(triggerPosition);
    if (!_target) return;
    if (_wobble.IsActive()) {
        // The old wobble has to end upright before the angle is read below, or a tilted angle
        // would become the new rest.
        _wobble.Complete();
        Tweens::Complete(_target);
    }
    const float rest = _target->LocalAngle();
    const auto turnTo = [&](float angle) {
        return Tweens::Rotate(_target, angle, _moveTime * kShareOfEachSwing).SetEase(_ease);
    };
    _wobble =
        Tweens::Sequence(_target).Append(turnTo(rest + _angle)).Append(turnTo(rest - _angle)).Append(turnTo(rest));
}

}  // namespace game
