/*
 * Runs the target out by an offset and back to where it stood, as one sequence, each time
 * LevelInteractable lets a trigger through.
 */
#include "actors/scenery/MoveInteractable.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(MoveInteractable, LevelInteractable);

void MoveInteractable::Describe(Fields<MoveInteractable>& fields) {
    fields.Add("_moveTarget", &MoveInteractable::_moveTarget)
        .Add("_moveOffset", &MoveInteractable::_moveOffset)
        .Add("_moveTime", &MoveInteractable::_moveTime)
        .Add("_returnTime", &MoveInteractable::_returnTime)
        .Add("_ease", &MoveInteractable::_ease);
}

void MoveInteractable::TriggerUniversal(Vec3 triggerPosition) {
    LevelInteractable::TriggerUniversal(triggerPosition);
    if (!_moveTarget) return;
    if (_move.IsActive()) {
        // Finishing the sequence brings the target back before its position is read as the rest.
        // Read halfway through, that position would become the new rest, and the scenery would
        // creep away touch by touch.
        _move.Complete();
        Tweens::Complete(_moveTarget);
    }
    const Vec3 rest = _moveTarget->Position();
    _move = Tweens::Sequence(_moveTarget)
                .Append(Tweens::Move(_moveTarget, rest + _moveOffset, _moveTime).SetEase(_ease))
                .Append(Tweens::Move(_moveTarget, rest, _returnTime).SetEase(_ease));
}

}  // namespace game
