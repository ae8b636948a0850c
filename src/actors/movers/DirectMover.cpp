#include "actors/movers/DirectMover.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DirectMover, AbstractMover);

void DirectMover::ForceMove() {
    if (!IsMoving) return;
    GetTransform()->SetPosition(engine::MoveTowards(GetTransform()->Position(), _destination, Speed * Time::Delta()));
    RunOnMoveUpdate();
    if (glm::distance(GetTransform()->Position(), _destination) >= kSamePlace) return;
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
    _savedState = State{BaseRestartState(GetObject()), Speed, IsMoving, _destination};
}

void DirectMover::RestoreState() {
    if (!_savedState) return;
    TransformTools::SetLocalTransformData(GetTransform(), _savedState->_transformData);
    Speed = _savedState->_speed;
    IsMoving = _savedState->_isMoving;
    _destination = _savedState->_destination;
}

}  // namespace game
