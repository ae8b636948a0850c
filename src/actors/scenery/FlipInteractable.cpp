/*
 * Adds a fixed turn to the target's present rotation on each trigger, so that the turns add up
 * instead of swinging back.
 */
#include "actors/scenery/FlipInteractable.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(FlipInteractable, LevelInteractable);

void FlipInteractable::Describe(Fields<FlipInteractable>& fields) {
    fields.Add("_flipTarget", &FlipInteractable::_flipTarget)
        .Add("_flipAmount", &FlipInteractable::_flipAmount)
        .Add("_flipTime", &FlipInteractable::_flipTime)
        .Add("_ease", &FlipInteractable::_ease);
}

void FlipInteractable::TriggerUniversal(Vec3 triggerPosition) {
    LevelInteractable::TriggerUniversal(triggerPosition);
    if (!_flipTarget) return;
    // The next turn must start from the end of the last. With 90 degrees about z, two quick
    // touches then end at 180, not somewhere short of it.
    _flip.Complete();
    Transform* target = _flipTarget;
    const Vec3 from = glm::eulerAngles(target->Rotation());
    const auto turn = [target](Vec3 radians) { target->SetRotation(Quat(radians)); };
    _flip = Tweens::Value(target, from, from + glm::radians(_flipAmount), _flipTime, turn).SetEase(_ease);
}

}  // namespace game
