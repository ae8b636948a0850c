/*
 * Tests triggers, line casts and falling bodies in a small world that is stepped by hand. Shapes
 * are placed so that the expected result follows from plain geometry, and each test would fail if
 * rotation, a corner or a layer were ignored.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

// Writes its events into one string, so a test sees their order and number together.
struct Doorbell : Component {
    void OnTriggerEnter(Collider&) override { rings += "+"; }
    void OnTriggerExit(Collider&) override { rings += "-"; }
    std::string rings;
};

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, ATriggerHearsABodyComeAndGoButNotAFixedCollider) {
    BoxCollider* gate = Spawn<BoxCollider>();
    gate->IsTrigger = true;
    gate->Size = {4.f, 0.2f};
    // Turned upright, the gate reaches from -2 to 2 in height, and the walker at 1.8 meets it.
    // Lying flat it would reach just 0.1 up, and be missed.
    gate->GetTransform()->SetAngle(90.f);
    const Doorbell* bell = gate->GetObject()->Add<Doorbell>();
    // Stands in the gate from the start, and must not ring.
    Spawn<CircleCollider>("Fixed");

    Object* walker = Spawn<CircleCollider>("Walker")->GetObject();
    walker->GetTransform()->SetPosition(Vec2(-3.f, 1.8f));
    walker->Add<RigidBody>()->Velocity = {6.f, 0.f};
    // At 6 units a second the walker has come from -3 to -1.2, still short of the gate. After a
    // full second it is at 3, well past it.
    StepSeconds(0.3f);
    EXPECT_EQ(bell->rings, "");
    StepSeconds(0.7f);
    EXPECT_EQ(bell->rings, "+-");
}

TEST_F(PhysicsTest, NoLineLeavesAnOutlineUnseenEvenThroughACorner) {
    PolygonCollider::Path ring;
    for (int corner = 0; corner < 6; ++corner) ring.push_back(3.f * DirectionFromAngle(60.f * corner + 30.f));
    PolygonCollider* wall = Spawn<PolygonCollider>();
    // The ring lies inside the square and cuts a hole into it, so the centre is outside the wall.
    wall->SetPaths({{{-9, -9}, {9, -9}, {9, 9}, {-9, 9}}, ring});
    wall->GetObject()->SetLayer(Layers::Index("Obstacle"));
    EXPECT_TRUE(wall->Contains({5.f, 0.f}));
    EXPECT_FALSE(wall->Contains({0.f, 0.f}));

    for (int i = 0; i < 600; ++i) {
        const Vec2 from = Random::InsideUnitCircle(), corner = ring[i % ring.size()];
        // Lerp with 2 carries the line through the corner and as far again beyond it. A line aimed
        // exactly where two edges meet must not slip between them, and the normal has to face back
        // into the hole.
        const auto hit = Physics::LineCast(from, Lerp(from, corner, 2.f), LayerMask::Of({"Obstacle"}));
        ASSERT_TRUE(hit);
        EXPECT_LT(glm::distance(hit->point, corner), 1e-3f);
        EXPECT_LT(glm::dot(hit->normal, corner), 0.f);
    }
    EXPECT_FALSE(Physics::LineCast({0, 0}, {5, 0}, LayerMask::Of({"Default"})));
    // A line without length hits nothing.
    EXPECT_FALSE(Physics::LineCast({1, 1}, {1, 1}));
}

TEST_F(PhysicsTest, ADynamicBodyFallsAndRestsOnAFloor) {
    Spawn<BoxCollider>("Floor")->Size = {10.f, 1.f};
    Object* ball = Spawn<CircleCollider>("Ball")->GetObject();
    ball->GetTransform()->SetPosition(Vec2(0.f, 4.f));
    RigidBody* body = ball->Add<RigidBody>();
    body->BodyType = RigidBody::Type::Dynamic;
    body->GravityScale = 1.f;
    StepSeconds(2.f);
    // The floor's top is at 0.5, and the ball's centre rests its radius of 0.5 above that.
    EXPECT_NEAR(ball->GetTransform()->Position().y, 1.f, 0.05f);
}

}  // namespace
}  // namespace engine
