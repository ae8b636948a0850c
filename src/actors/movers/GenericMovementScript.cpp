/*
 * Collects the positions of the object's descendants at creation, then walks them in a ring, with
 * a wait before each leg. The positions are copies, so children carried along do not shift the
 * route.
 */
#include "actors/movers/GenericMovementScript.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(GenericMovementScript);

void GenericMovementScript::Describe(Fields<GenericMovementScript>& fields) {
    fields.Add("moveType", &GenericMovementScript::moveType)
        .Add("moveSpeed", &GenericMovementScript::moveSpeed)
        .Add("delayB4NextPt", &GenericMovementScript::delayB4NextPt);
}

void GenericMovementScript::OnCreate() {
    Move = moveType != Movement::STATIONARY;
    for (const Object* marker : GetObject()->Tree()) {
        if (marker == GetObject() || marker->Name() == "TrailRenderer") continue;
        _waypoints.push_back(marker->GetTransform()->Position());
    }
    // The object's own place comes last and keeps the list from being empty, which front() and the
    // modulo below need.
    _waypoints.push_back(GetTransform()->Position());
    // Three markers make four waypoints, so a list of three delays is replaced by four zeros.
    if (delayB4NextPt.size() != _waypoints.size()) delayB4NextPt.assign(_waypoints.size(), 0.f);
    _timer = delayB4NextPt.front();
}

void GenericMovementScript::OnUpdate() {
    if (!Move || moveType != Movement::WAYPOINT) return;
    if (_timer > 0.f) {
        _timer -= Time::Delta();
        return;
    }
    const Vec3 position = MoveTowards(GetTransform()->Position(), _waypoints[_dest], moveSpeed * Time::Delta());
    GetTransform()->SetPosition(position);
    if (position != _waypoints[_dest]) return;
    _dest = (_dest + 1) % _waypoints.size();
    _timer = delayB4NextPt[_dest];
}

}  // namespace game
