#include "actors/movers/VectorListMover.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(VectorListMover);

void VectorListMover::Describe(Fields<VectorListMover>& fields) {
    fields.Add("_waypoints", &VectorListMover::_waypoints).Add("_speed", &VectorListMover::Speed);
}

void VectorListMover::OnUpdate() {
    if (!IsMoving) return;
    if (_destIndex >= _waypoints.size()) return Finish();

    const float travel = Speed * Time::Delta();
    for (float step = travel; step > _curveLineSegment; step -= _curveLineSegment) ++_destIndex;
    _destIndex = std::min(_destIndex, _waypoints.size() - 1);

    const Vec2 goal = _waypoints[_destIndex];
    const Vec2 position = MoveTowards(GetTransform()->Position2D(), goal, travel);
    GetTransform()->SetPosition(WithZ(position));
    if (position == goal) ++_destIndex;
}

void VectorListMover::Finish() {
    _destIndex = 0;
    if (!_waypoints.empty()) GetTransform()->SetPosition(_waypoints.back());
    GetTransform()->SetRotation(kNoRotation);
    IsMoving = false;
    _waypoints.clear();
    OnReachedEnd();
}

}  // namespace game
