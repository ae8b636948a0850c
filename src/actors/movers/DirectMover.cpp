/*
 * Steps the object straight towards a stored destination. MoveTowards stores the target and sets
 * IsMoving; ForceMove takes the step, once from each update and again whenever it is called
 * directly.
 */
#include "actors/movers/DirectMover.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DirectMover, AbstractMover);

void DirectMover::ForceMove() {
    if (!IsMoving) return;
    const Vec3 from = GetTransform()->Position();
    // Spare time is used up once; a negative amount shortens the step, at most to nothing.
    const float seconds = std::max(Time::Delta() + std::exchange(SpareTime, 0.f), 0.f);
    GetTransform()->SetPosition(engine::MoveTowards(from, _destination, Speed * seconds));
    RunOnMoveUpdate();
    if (glm::distance(GetTransform()->Position(), _destination) >= kSamePlace) return;
    // At speed 8, a gap of 1 unit takes 0.125 of a 0.2 second step and leaves 0.075.
    if (Speed > 0.f) SpareTime = std::clamp(seconds - glm::distance(from, _destination) / Speed, 0.f, Time::Delta());
    // Cleared before the event, so that a listener can call MoveTowards again.
    IsMoving = false;
    RunOnMoveComplete();
}

void DirectMover::MoveTowards(Vec3 destination) {
    _destination = destination;
    IsMoving = true;
}

void DirectMover::MoveTowards(Vec3 destination, bool forceMove) {
    MoveTowards(destination);
    if (forceMove) ForceMove();
}

void DirectMover::MoveTowardsForTime(Vec3, float, Vec3) {
    throw std::logic_error("DirectMover does not implement MoveTowardsForTime");
}

void DirectMover::SaveState() {
    _savedState = State{BaseRestartState(GetObject()), Speed, IsMoving, _destination, SpareTime};
}

void DirectMover::RestoreState() {
    if (!_savedState) return;
    TransformTools::SetLocalTransformData(GetTransform(), _savedState->_transformData);
    Speed = _savedState->_speed;
    IsMoving = _savedState->_isMoving;
    _destination = _savedState->_destination;
    SpareTime = _savedState->_spareTime;
}

}  // namespace game
