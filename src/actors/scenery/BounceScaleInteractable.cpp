/*
 * Answers a trigger from LevelInteractable with a punch of the target's scale, after ending the
 * punch that may still be running.
 */
#include "actors/scenery/BounceScaleInteractable.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(BounceScaleInteractable, LevelInteractable);

void BounceScaleInteractable::Describe(Fields<BounceScaleInteractable>& fields) {
    fields.Add("_target", &BounceScaleInteractable::_target)
        .Add("_scale", &BounceScaleInteractable::_scale)
        .Add("_bounceTime", &BounceScaleInteractable::_bounceTime)
        .Add("_elasticity", &BounceScaleInteractable::_elasticity)
        .Add("_vibrato", &BounceScaleInteractable::_vibrato)
        .Add("_ease", &BounceScaleInteractable::_ease);
}

void BounceScaleInteractable::TriggerUniversal(Vec3 triggerPosition) {
    LevelInteractable::TriggerUniversal(triggerPosition);
    if (!_target) return;
    if (_bounce.IsActive()) {
        // A punch swings around the scale it starts from. Without finishing the old one first, a
        // quick second touch would take a half-squashed scale as the rest and leave the target
        // misshapen.
        _bounce.Complete();
        Tweens::Complete(_target);
    }
    _bounce = Tweens::PunchScale(_target, _scale, _bounceTime, {.vibrato = _vibrato, .elasticity = _elasticity})
                  .SetEase(_ease);
}

}  // namespace game
