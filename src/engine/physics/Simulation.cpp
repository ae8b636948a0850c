/*
 * Mirrors the running dynamic bodies, and the solid colliders on objects without a RigidBody, into
 * a Box2D world, advances it, and writes positions and velocities back to the dynamic ones. A
 * proxy ties each source to its b2Body: both CopyIn overloads fetch it through ProxyOf, which
 * marks it seen, and DropUnseen then destroys the unclaimed ones before the world moves. Dynamic
 * fixtures are placed relative to their body, while static bodies stay at the origin and carry
 * world coordinates.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 3;
constexpr int kPositionIterations = 2;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

bool IsDynamic(const RigidBody* body) {
    return body && body->IsRunning() && body->BodyType == RigidBody::Type::Dynamic;
}

bool NearlyEqual(const Rect& a, const Rect& b) {
    // The two corner shifts are added, so bounds pass as equal while the shifts average less than
    // b2_linearSlop.
    return glm::distance(a.min, b.min) + glm::distance(a.max, b.max) < 2.f * b2_linearSlop;
}

void ClearFixtures(b2Body& body) {
    while (b2Fixture* fixture = body.GetFixtureList()) body.DestroyFixture(fixture);
}

void AddFixture(b2Body& body, const b2Shape& shape, int layer) {
    b2FixtureDef fixture;
    // CreateFixture clones the shape, so callers may pass one that lives on their stack.
    fixture.shape = &shape;
    fixture.density = 1.f;
    fixture.filter.categoryBits = static_cast<uint16>(1u << (layer & 31));
    fixture.filter.maskBits = static_cast<uint16>(PhysicsWorld::TouchedBy(layer).bits);
    body.CreateFixture(&fixture);
}

void AddCircle(b2Body& body, const Rect& bounds, int layer) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(bounds.Centre());
    circle.m_radius = bounds.Size().x / 2.f;
    AddFixture(body, circle, layer);
}

void AddEdges(b2Body& body, const std::vector<Vec2>& points, int layer) {
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo closes the outline: with four points, the last edge runs from point 3 back to
        // point 0.
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // Points that coincide or nearly so would make an edge with no usable direction.
        if (glm::distance(a, b) <= b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2D(a), ToBox2D(b));
        AddFixture(body, edge, layer);
    }
}

}  // namespace

void Simulation::Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders, float seconds) {
    if (std::ranges::none_of(bodies, IsDynamic)) {
        // The proxies hold raw pointers into the world, so they go together with it.
        _proxies.clear();
        return _world.reset();
    }
    if (!_world) _world = std::make_unique<b2World>(b2Vec2(0.f, -kGravity));

    _expected = 0;
    for (RigidBody* body : bodies) {
        if (IsDynamic(body)) CopyIn(*body);
    }
    for (Collider* collider : colliders) {
        // A collider beside a RigidBody is passed over here; the circle of a dynamic body has
        // already come in with the body.
        if (!collider->IsTrigger && !collider->Get<RigidBody>()) CopyIn(*collider);
    }
    DropUnseen();

    _world->Step(seconds, kVelocityIterations, kPositionIterations);
    for (const Proxy& proxy : _proxies) {
        // Static proxies stand for colliders, so the type check is also what makes the cast to
        // RigidBody valid. Sleeping bodies have not moved and need no copying.
        if (proxy.body->GetType() != b2_dynamicBody || !proxy.body->IsAwake()) continue;
        proxy.source->GetTransform()->SetPosition(FromBox2D(proxy.body->GetPosition()));
        static_cast<RigidBody&>(*proxy.source).Velocity = FromBox2D(proxy.body->GetLinearVelocity());
    }
}

Simulation::Proxy& Simulation::ProxyOf(Component& source, b2BodyType type) {
    if (_expected >= _proxies.size() || _proxies[_expected].source != &source) {
        // A miss costs a linear search. If the source before this one vanished, the search lands
        // one place further on and the following guesses are right again. An unknown source gives
        // the index past the end, which the next test takes as a request for a new body.
        _expected =
            std::ranges::find(_proxies, &source, [](const Proxy& p) { return p.source.Get(); }) - _proxies.begin();
    }
    if (_expected == _proxies.size()) {
        b2BodyDef definition;
        definition.type = type;
        definition.fixedRotation = true;
        _proxies.push_back({&source, _world->CreateBody(&definition)});
    }
    _proxies[_expected].seen = true;
    return _proxies[_expected++];
}

void Simulation::CopyIn(RigidBody& body) {
    Proxy& proxy = ProxyOf(body, b2_dynamicBody);
    const Vec2 position = body.GetTransform()->Position2D();
    // After a step the two places normally agree, so a difference means that something else moved
    // the transform. SetTransform does not wake a sleeping body, hence the explicit call.
    if (glm::distance(position, FromBox2D(proxy.body->GetPosition())) > b2_linearSlop) {
        proxy.body->SetTransform(ToBox2D(position), 0.f);
        proxy.body->SetAwake(true);
    }
    // Setting a nonzero velocity wakes the body, so an unchanged one is left alone to let it fall
    // asleep.
    if (body.Velocity != FromBox2D(proxy.body->GetLinearVelocity()))
        proxy.body->SetLinearVelocity(ToBox2D(body.Velocity));
    proxy.body->SetGravityScale(body.GravityScale);
    proxy.body->SetLinearDamping(body.Drag);

    const CircleCollider* circle = body.Get<CircleCollider>();
    const bool solid = circle && circle->IsRunning() && !circle->IsTrigger && !circle->GetShape().IsEmpty();
    // Taken relative to the body, so that plain movement does not rebuild the fixture. Without a
    // solid circle the empty Rect equals a new proxy's bounds, and the body keeps no fixtures.
    const Rect bounds = solid ? Rect{circle->Bounds().min - position, circle->Bounds().max - position} : Rect{};
    if (NearlyEqual(bounds, proxy.bounds)) return;
    proxy.bounds = bounds;
    ClearFixtures(*proxy.body);
    if (solid) AddCircle(*proxy.body, bounds, body.GetObject()->Layer());
}

void Simulation::CopyIn(Collider& collider) {
    const int layer = collider.GetObject()->Layer();
    // Returning before ProxyOf leaves an existing proxy unseen, so DropUnseen removes it.
    if (PhysicsWorld::TouchedBy(layer).bits == 0) return;
    const Shape& shape = collider.GetShape();
    if (shape.IsEmpty()) return;

    Proxy& proxy = ProxyOf(collider, b2_staticBody);
    if (NearlyEqual(shape.Bounds(), proxy.bounds)) return;
    proxy.bounds = shape.Bounds();
    ClearFixtures(*proxy.body);
    if (shape.IsCircle()) AddCircle(*proxy.body, shape.Bounds(), layer);
    for (const auto& points : shape.GetOutlines()) AddEdges(*proxy.body, points, layer);
}

void Simulation::DropUnseen() {
    for (const Proxy& proxy : _proxies) {
        // The body must be destroyed while its proxy still holds the pointer; the flags of the
        // survivors are then cleared for the next step.
        if (!proxy.seen) _world->DestroyBody(proxy.body);
    }
    std::erase_if(_proxies, [](const Proxy& proxy) { return !proxy.seen; });
    for (Proxy& proxy : _proxies) proxy.seen = false;
}

}  // namespace engine
