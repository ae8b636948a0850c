/*
 * Stores an object's place relative to its parent and derives world values by walking up the tree.
 * The matrix is cached: setters mark it stale together with those below, and `LocalToWorld`
 * rebuilds it on demand. Rotation, scale and `ToLocal` are worked out afresh from the local
 * values.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

float PlaneAngle(Quat rotation) {
    // Measures where the x axis ends up: a quarter turn anticlockwise takes (1, 0) to (0, 1),
    // which gives 90.
    return AngleOf(Vec2(rotation * Vec3(1.f, 0.f, 0.f)));
}

}  // namespace

REGISTER_COMPONENT(Transform);

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("position", &Transform::LocalPosition, [](Transform& t, Vec3 position) { t.SetLocalPosition(position); })
        .Add("rotation", &Transform::LocalAngle, &Transform::SetLocalAngle)
        .Add("scale", &Transform::LocalScale, [](Transform& t, Vec3 scale) {
            // A scale written as [x, y] arrives with no depth, which would flatten the children's sorting.
            t.SetLocalScale({scale.x, scale.y, scale.z == 0.f ? 1.f : scale.z});
        });
}

void Transform::SetLocalPosition(Vec3 position) {
    // `exchange` returns the old value, so setting an equal one leaves the caches below intact.
    if (std::exchange(_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) Invalidate();
}

float Transform::LocalAngle() const {
    return PlaneAngle(_rotation);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quat rotation) {
    // Takes the parent's turn out first: under a parent at 30 degrees, a world angle of 90 is
    // stored as 60.
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

float Transform::Angle() const {
    return PlaneAngle(Rotation());
}

Vec3 Transform::WorldScale() const {
    // Multiplies axis by axis and ignores rotation: (2, 1, 1) above (1, 3, 1) gives (2, 3, 1).
    return Parent() ? Parent()->WorldScale() * _scale : _scale;
}

const Mat4& Transform::LocalToWorld() const {
    if (std::exchange(_stale, false)) {
        Mat4 local = glm::mat4_cast(_rotation);
        // Scaling the columns of the rotation matrix makes scale act before rotation; the position
        // is added last.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
        local[3] = Vec4(_position, 1.f);
        _localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    // Undoes the steps in reverse, from the root down. With position 10, scale 2 and no rotation,
    // a world x of 14 becomes 4, then 2.
    Vec3 point = glm::inverse(_rotation) * ((Parent() ? Parent()->ToLocal(worldPoint) : worldPoint) - _position);
    for (int axis = 0; axis < 3; ++axis) point[axis] = _scale[axis] == 0.f ? 0.f : point[axis] / _scale[axis];
    return point;
}

const Transform* Transform::Parent() const {
    const Object* parent = GetObject()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Below a stale transform everything is stale already.
    if (std::exchange(_stale, true)) return;
    for (int i = 0; i < GetObject()->ChildCount(); ++i) GetObject()->Child(i)->GetTransform()->Invalidate();
}

}  // namespace engine
