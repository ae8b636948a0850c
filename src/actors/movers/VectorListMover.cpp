/*
 * Moves the object through a list of points at constant speed, passing several in one update if
 * the step allows. Finish runs in the update after the last point is reached.
 */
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

    // What is left of the step carries on past each point, so that the speed holds at any frame rate.
    Vec2 position = GetTransform()->Position2D();
    for (float travel = Speed * Time::Delta(); travel > 0.f && _destIndex < _waypoints.size(); ++_destIndex) {
        const Vec2 goal = _waypoints[_destIndex];
        const float gap = glm::distance(position, goal);
        position = MoveTowards(position, goal, travel);
        // Leaves before the index advances, so the goal stays. A step of 1 over gaps of 0.4, 0.4
        // and 0.5 passes two points and goes 0.2 towards the third.
        if (gap > travel) break;
        travel -= gap;
    }
    GetTransform()->SetPosition(WithZ(position));
}

void VectorListMover::SetWaypoints(std::vector<Vec3> newWaypoints) {
    _waypoints = std::move(newWaypoints);
    _destIndex = 0;
}

Vec3 VectorListMover::Heading() const {
    return _waypoints.empty() ? GetTransform()->Position()
                              : _waypoints[std::min(_destIndex + 2, _waypoints.size() - 1)];
}

void VectorListMover::Finish() {
    _destIndex = 0;
    if (!_waypoints.empty()) GetTransform()->SetPosition(_waypoints.back());
    GetTransform()->SetRotation(kNoRotation);
    IsMoving = false;
    _waypoints.clear();
    // Comes last, so that a listener can set new waypoints and start again without their being
    // cleared.
    OnReachedEnd();
}

}  // namespace game
