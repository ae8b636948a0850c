/*
 * Moves the object at a steady speed between its starting place and a point below it, turning
 * round at either end.
 */
#include "actors/props/MoveUpAndDownScript.h"

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

bool IsAt(Vec3 position, Vec3 place) {
    return glm::distance(position, place) < 1e-5f;
}

}  // namespace

REGISTER_COMPONENT(MoveUpAndDownScript);

void MoveUpAndDownScript::Describe(Fields<MoveUpAndDownScript>& fields) {
    fields.Add("distToMove", &MoveUpAndDownScript::distToMove).Add("speed", &MoveUpAndDownScript::speed);
}

void MoveUpAndDownScript::OnStart() {
    origPosition = GetTransform()->Position();
    // From y 5 with a distance of 2 the target is y 3; a negative distance puts it above the
    // start.
    target = origPosition - Vec3(0.f, distToMove, 0.f);
}

void MoveUpAndDownScript::OnUpdate() {
    const Vec3 position = GetTransform()->Position();
    // The turn is decided before the step, so the object already moves the other way in the frame
    // that finds it at an end.
    if (IsAt(position, isMovingToTarget ? target : origPosition)) isMovingToTarget = !isMovingToTarget;
    GetTransform()->SetPosition(MoveTowards(position, isMovingToTarget ? target : origPosition, speed * Time::Delta()));
}

}  // namespace game
