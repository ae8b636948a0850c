/// Moves the dynamic bodies with Box2D, among the solid colliders.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape.h"

namespace engine {

/// Transforms stay the truth: each step copies them in, and copies the dynamic bodies' new places out.
class Simulation {
public:
    void Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders, float seconds);

private:
    /// Box2D's stand-in for a dynamic body (with the solid circle on its object, if any) or for a fixed collider.
    struct Proxy {
        Ref<Component> source;
        b2Body* body = nullptr;  ///< Owned by `_world`.
        Rect bounds;             ///< Of the shape its fixtures were made from; about the body if dynamic.
        bool seen = false;
    };

    Proxy& ProxyOf(Component& source, b2BodyType type);
    void CopyIn(RigidBody& body);
    void CopyIn(Collider& collider);
    void DropUnseen();

    std::unique_ptr<b2World> _world;  ///< Made afresh for each run of dynamic bodies, so that runs repeat exactly.
    std::vector<Proxy> _proxies;
    size_t _expected = 0;  ///< Sources come in much the same order every step; the next is probably here.
};

}  // namespace engine
