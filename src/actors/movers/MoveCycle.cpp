/*
 * Counts the path ends that two followers report, stops each at its own quota, and restarts them
 * from the update once both are done.
 */
#include "actors/movers/MoveCycle.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(MoveCycle, LevelSerializable);

void MoveCycle::Describe(Fields<MoveCycle>& fields) {
    fields.Add("_referenceFollower", &MoveCycle::_referenceFollower)
        .Add("_selfMoveCycle", &MoveCycle::_selfMoveCycle)
        .Add("_referenceMoveCycle", &MoveCycle::_referenceMoveCycle);
}

void MoveCycle::BeginPlay() {
    if (!_follower || !_referenceFollower) return;
    _follower->OnPathEndedDelegates.Subscribe(this, &MoveCycle::OnOwnPathEnded);
    _referenceFollower->OnPathEndedDelegates.Subscribe(this, &MoveCycle::OnReferencePathEnded);
}

void MoveCycle::OnOwnPathEnded() {
    // With a quota of 2, the first path end leaves the follower running and the second stops it.
    if (++_selfCycleCount >= _selfMoveCycle) _follower->SetIsMoving(false);
}

void MoveCycle::OnReferencePathEnded() {
    if (++_referenceCycleCount >= _referenceMoveCycle) _referenceFollower->SetIsMoving(false);
}

void MoveCycle::OnUpdate() {
    if (!_follower || !_referenceFollower) return;
    // A checkpoint can bring a follower back stopped while the counts run on; it must not then be waited for.
    const bool selfDone = _selfCycleCount >= _selfMoveCycle || !_follower->IsMoving();
    const bool referenceDone = _referenceCycleCount >= _referenceMoveCycle || !_referenceFollower->IsMoving();
    if (!selfDone || !referenceDone) return;
    // Both counts restart together; left as they were, they would still read as done in the next
    // update.
    _selfCycleCount = _referenceCycleCount = 0;
    for (WaypointFollower* follower : {_follower, _referenceFollower}) {
        // SetIsMoving also switches the mover on, so a follower that is still going, perhaps
        // waiting at a node, is left alone.
        if (!follower->IsMoving()) follower->SetIsMoving(true);
    }
}

}  // namespace game
