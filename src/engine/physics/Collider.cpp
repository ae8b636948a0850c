/*
 * Keeps each enabled collider on the PhysicsWorld's list and works out its world shape on demand.
 * GetShape has the kind of collider fill its Shape from the transform and fields of the moment.
 * Contains and Bounds go through it too, so nobody has to announce a move.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(CircleCollider, Collider);
REGISTER_COMPONENT(BoxCollider, Collider);
REGISTER_COMPONENT(PolygonCollider, Collider);

// Defined here, where Shape is complete: the header only declares it, and `unique_ptr` must be
// able to delete it.
Collider::Collider() : _shape(std::make_unique<Shape>()) {}
Collider::~Collider() = default;

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("trigger", &Collider::IsTrigger).Add("offset", &Collider::Offset);
}

bool Collider::Contains(Vec2 worldPoint) const {
    return GetShape().Contains(worldPoint);
}
Rect Collider::Bounds() const {
    return GetShape().Bounds();
}

const Shape& Collider::GetShape() const {
    // Refills the same object on each call, so a reference from an earlier call changes too.
    Outline(*_shape);
    return *_shape;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}
void Collider::OnDisable() {
    // The world holds a bare pointer, so a collider has to leave the list before it is destroyed.
    PhysicsWorld::Get().Remove(*this);
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    fields.Add("radius", &CircleCollider::Radius);
}

void CircleCollider::Outline(Shape& shape) const {
    const Mat4& toWorld = GetTransform()->LocalToWorld();
    // The longer axis wins, since a circle cannot become an ellipse: radius 0.5 at scale (2, 3)
    // gives 1.5.
    const float scale = std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
    shape.SetCircle(GetTransform()->ToWorld(Offset), Radius * scale);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("size", &BoxCollider::Size);
}

void BoxCollider::Outline(Shape& shape) const {
    const Vec2 half = Size / 2.f;
    shape.SetOutlines({{-half, {half.x, -half.y}, half, {-half.x, half.y}}}, Offset, GetTransform()->LocalToWorld());
}

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
    fields.Add("paths", &PolygonCollider::_paths);
}

void PolygonCollider::Outline(Shape& shape) const {
    shape.SetOutlines(_paths, Offset, GetTransform()->LocalToWorld());
}

}  // namespace engine
