/// Where an object is. Every object has exactly one.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Local values are relative to the parent object. Setters that take a `Vec2` leave z as it is.
class Transform final : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    /// Degrees anticlockwise in the plane of the screen, from -180 to 180.
    float LocalAngle() const;
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationFromAngle(degrees)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Vec2 Position2D() const { return Vec2(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    float Angle() const;
    void SetAngle(float degrees) { SetRotation(RotationFromAngle(degrees)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void Translate(Vec2 worldOffset) { Translate(WithZ(worldOffset)); }
    void Rotate(float degrees) { SetLocalRotation(glm::normalize(_rotation * RotationFromAngle(degrees))); }

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1.f)); }
    Vec2 ToWorld(Vec2 localPoint) const { return Vec2(ToWorld(WithZ(localPoint))); }
    /// An axis scaled to nothing maps to 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    Vec2 ToLocal(Vec2 worldPoint) const { return Vec2(ToLocal(WithZ(worldPoint))); }

private:
    friend class Object;

    const Transform* Parent() const;
    void Invalidate();

    Vec3 _position{0.f};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1.f};
    mutable Mat4 _localToWorld{1.f};
    mutable bool _stale = true;
};

}  // namespace engine
