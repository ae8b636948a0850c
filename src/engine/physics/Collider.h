/// The shapes by which objects touch each other, stop line casts and catch the pointer.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
class Shape;

/// Two colliders get the trigger hooks when either is a trigger, either has a `RigidBody` on its object or above, and
/// their layers touch. Sizes are in local units and follow the object's scale; a collider scaled to nothing is absent.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);
    Collider();
    ~Collider() override;

    bool IsTrigger = false;
    Vec2 Offset{0.f};

    bool Contains(Vec2 worldPoint) const;
    Rect Bounds() const;
    /// The shape as it stands now, for the physics layer.
    const Shape& GetShape() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Hands the collider's local geometry to `shape`.
    virtual void Outline(Shape& shape) const = 0;

private:
    std::unique_ptr<Shape> _shape;
};

class CircleCollider final : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

    float Radius = 0.5f;

private:
    void Outline(Shape& shape) const override;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec2 Size{1.f};

private:
    void Outline(Shape& shape) const override;
};

/// Any number of closed outlines, concave or not. One inside another is a hole.
class PolygonCollider final : public Collider {
public:
    using Path = std::vector<Vec2>;
    static void Describe(Fields<PolygonCollider>& fields);

    const std::vector<Path>& Paths() const { return _paths; }
    void SetPaths(std::vector<Path> paths) { _paths = std::move(paths); }

private:
    void Outline(Shape& shape) const override;

    std::vector<Path> _paths;
};

}  // namespace engine
