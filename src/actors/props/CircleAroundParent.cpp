/*
 * Advances an angle each frame and places the object on a circle around its parent's origin, with
 * the radius measured once at the start and the depth kept from creation.
 */
#include "actors/props/CircleAroundParent.h"

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(CircleAroundParent);

void CircleAroundParent::Describe(Fields<CircleAroundParent>& fields) {
    fields.Add("_angle", &CircleAroundParent::_angle)
        .Add("_pivot", &CircleAroundParent::_pivot)
        .Add("_speed", &CircleAroundParent::_speed);
}

void CircleAroundParent::OnCreate() {
    _originalZ = GetTransform()->LocalPosition().z;
}

void CircleAroundParent::OnStart() {
    _originalDistance = glm::distance(_pivot->LocalPosition(), GetTransform()->LocalPosition());
}

void CircleAroundParent::OnUpdate() {
    // Wraps past the full turn: 350 degrees plus 20 becomes 10.
    _angle = glm::mod(_angle + Time::Delta() * _speed, 360.f);
    GetTransform()->SetLocalPosition(WithZ(DirectionFromAngle(_angle) * _originalDistance, _originalZ));
}

}  // namespace game
