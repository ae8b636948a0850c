/*
 * Answers each question by walking the enabled colliders, triggers as well as solids, skipping
 * those whose layer is not in the mask and asking the rest for their shape of the moment.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"

namespace engine::Physics {

std::optional<Hit> LineCast(Vec2 from, Vec2 to, LayerMask layers) {
    std::optional<Hit> first;
    float nearest = 0.f;
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        if (!layers.Contains(collider->GetObject()->Layer())) continue;
        const std::optional<Shape::Crossing> crossing = collider->GetShape().Cast(from, to);
        // `nearest` means nothing until there is a hit, hence the test of `first`. On a tie the
        // collider enabled earlier stays.
        if (!crossing || (first && crossing->fraction >= nearest)) continue;
        nearest = crossing->fraction;
        first = Hit{collider, Lerp(from, to, nearest), crossing->normal};
    }
    return first;
}

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers) {
    std::vector<Collider*> covering;
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        if (layers.Contains(collider->GetObject()->Layer()) && collider->Contains(point)) covering.push_back(collider);
    }
    return covering;
}

}  // namespace engine::Physics
