/*
 * Checks the helpers that move, measure, store and restore transforms and interface elements, and
 * those that turn screen points into world points and back. The fixture supplies a portrait
 * display and a camera, and the expected numbers in the measuring tests follow from these two.
 * Most cases change an object through one helper and read the result back from the object itself,
 * so a setter and its matching restore are tested together. Stored values belong to the object
 * they were taken from and have to be stored before a restore can bring them back.
 */
#include "core/tools/TransformTools.h"

#include <numbers>

#include "core/tools/CameraTools.h"
#include "core/tools/Drawing.h"
#include "core/tools/Utility.h"
#include "core/tools/VectorTools.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Display.h"
#include "level/objects/IHighlightable.h"
#include "support/WorldTest.h"
#include "visuals/ornaments/Pulses.h"

namespace game {
namespace {

using namespace TransformTools;

// The display is 1080 by 1920 and the camera sees 10 units of height, so one unit is 192 pixels. A
// change to either one moves the numbers expected further down.
class TransformToolsTest : public WorldTest {
protected:
    TransformToolsTest() {
        // Some helpers under test take no camera argument, so the scene needs one that is marked
        // as the main camera.
        camera->GetObject()->SetTag("MainCamera");
        // The camera stands back from the plane z = 0, where the objects are placed.
        Z(camera->GetTransform(), -10.f);
    }

    Display display{{1080, 1920}};
    Ref<Camera> camera = Spawn<Camera>();
};

// Storing once serves several restores, and the flags choose the parts. The second round would
// fail if a restore used up what was stored.
TEST_F(TransformToolsTest, RestoresTheChosenPartsAsOftenAsAsked) {
    Transform* transform = Object::Create("Thing")->GetTransform();
    // With nothing stored the rotation comes back as all zeros, not as the identity, whose w is 1.
    EXPECT_EQ(GetStoredTransformData(transform)._rotation.w, 0.f);
    // Z runs first and sets 3; XY then copies x and y but drops the 5, so the stored position is
    // (1, 2, 3).
    StoreTransform(XY(Z(transform, 3.f), Vec3(1.f, 2.f, 5.f)));
    for (int round = 0; round < 2; ++round) {
        X(transform, 9.f)->SetAngle(40.f);
        // With this choice of flags the rotation returns while x stays at 9.
        RestoreTransform(transform, false, true, false);
        EXPECT_EQ(transform->Angle(), 0.f);
        EXPECT_EQ(transform->Position().x, 9.f);
        RestoreTransform(transform);
        EXPECT_EQ(transform->Position(), Vec3(1.f, 2.f, 3.f));
    }
}

// Each setter returns the transform it was given, which is what lets the calls be nested.
TEST_F(TransformToolsTest, EachSetterChangesOnlyItsOwnAxes) {
    using Setter = std::function<Transform*(Transform*)>;
    const std::pair<Setter, Vec3> cases[] = {
        {[](Transform* t) { return Y(t, 7.f); }, {1.f, 7.f, 3.f}},
        {[](Transform* t) { return XZ(t, 7.f, 8.f); }, {7.f, 2.f, 8.f}},
        {[](Transform* t) { return YZ(t, 7.f, 8.f); }, {1.f, 7.f, 8.f}},
        {[](Transform* t) { return LocalZ(t, 8.f); }, {1.f, 2.f, 4.f}},
    };
    Transform* parent = Object::Create("Parent")->GetTransform();
    // The parent's offset tells local from world: z = 8 under a parent at -4 is 4 in the world.
    // With the parent at the origin, LocalZ would pass even if it wrote the world value.
    parent->SetPosition({0.f, 0.f, -4.f});
    for (const auto& [set, expected] : cases) {
        Transform* transform = Object::Create("Thing", parent->GetObject())->GetTransform();
        transform->SetPosition({1.f, 2.f, 3.f});
        EXPECT_EQ(set(transform), transform);
        EXPECT_EQ(transform->Position(), expected);
    }
}

TEST_F(TransformToolsTest, AnElementReturnsToWhatWasStoredInThePartsAsked) {
    auto* element = Spawn<RectTransform>();
    EXPECT_EQ(GetStoredRectTransformData(element)._scale, Vec3(0.f));
    // Nothing is stored yet, so this must leave the element alone. Were the zero scale applied,
    // the store below would keep it and the last check would not find 1.
    RestoreRectTransform(element);
    element->SetAnchoredPosition({10.f, 20.f});
    StoreRectTransform(element);
    element->SetAnchoredPosition({30.f, 40.f});
    element->SetPivot({0.f, 1.f});
    element->GetTransform()->SetLocalScale(Vec3(2.f));
    // The parts whose flags are false, here the pivot and the scale, keep their changed values.
    RestoreRectTransform(element, true, false, true, false);
    EXPECT_EQ(element->AnchoredPosition(), Vec2(10.f, 20.f));
    EXPECT_EQ(element->Pivot(), Vec2(0.f, 1.f));
    EXPECT_EQ(element->GetTransform()->LocalScale(), Vec3(2.f));
    RestoreRectTransform(element);
    EXPECT_EQ(element->Pivot(), Vec2(0.5f));
    EXPECT_EQ(element->GetTransform()->LocalScale(), Vec3(1.f));
}

// Moving the pivot from the middle to the lower left shifts it by half the size, (-50, -25), and
// the local position has to follow so that the rectangle on screen stays where it was.
TEST_F(TransformToolsTest, ANewPivotLeavesTheElementInPlace) {
    auto* element = Spawn<RectTransform>();
    element->SetSizeDelta({100.f, 50.f});
    const Rect before = CameraTools::GetScreenCoordinates(element);
    SetPivot(element, {0.f, 0.f});
    EXPECT_EQ(element->GetTransform()->LocalPosition(), Vec3(-50.f, -25.f, 0.f));
    EXPECT_EQ(CameraTools::GetScreenCoordinates(element), before);
}

// Without a tag the nearest collider wins; with one, a nearer collider that lacks the tag is
// passed over.
TEST_F(TransformToolsTest, FindsTheNearestWithATag) {
    auto* far = Spawn<BoxCollider>();
    auto* near = Spawn<BoxCollider>();
    far->GetObject()->SetTag("Red");
    X(far->GetTransform(), 5.f);
    EXPECT_EQ(GetClosestTransform<BoxCollider>(Vec3(0.f)), near);
    EXPECT_EQ(GetClosestTransform<BoxCollider>(Vec3(0.f), "Red"), far);
    EXPECT_EQ(GetClosestTransform<BoxCollider>(Vec3(0.f), ""), nullptr);
}

TEST_F(TransformToolsTest, MeasuresThroughTheCamera) {
    // The width follows from the shape of the display: 10 * 1080 / 1920 = 5.625.
    EXPECT_EQ(CameraTools::OrthographicBounds(camera).Size(), Vec2(5.625f, 10.f));
    auto* sprite = Spawn<SpriteRenderer>();
    sprite->SetSprite(Sprite::FromTexture(Texture::Create(Texture::Kind::Pixels, {200, 100})));
    EXPECT_FLOAT_EQ(GetExtents(sprite->GetTransform()).x, 54.f);
    EXPECT_FLOAT_EQ(GetExtents(sprite->GetTransform()).y, 27.f);
}

TEST_F(TransformToolsTest, ATouchHitsAColliderUnlessItIgnoresRays) {
    auto* target = Spawn<BoxCollider>();
    X(target->GetTransform(), 2.f);
    const Vec2 onTarget = Utility::WorldToScreenPoint(camera, {2.f, 0.f, 0.f});
    EXPECT_TRUE(Utility::TouchHitCollider2D(camera, onTarget, target));
    EXPECT_TRUE(Utility::TouchHitCollider(onTarget, target));
    // The same screen point no longer hits once the collider has moved 10 units along z, so depth
    // matters to TouchHitCollider.
    Z(target->GetTransform(), 10.f);
    EXPECT_FALSE(Utility::TouchHitCollider(onTarget, target));
    target->GetObject()->SetLayer(Layers::Index("Ignore Raycast"));
    EXPECT_FALSE(Utility::TouchHitCollider2D(camera, onTarget, target));
}

// The parent at x = 10 makes world and local positions differ: world x = 1 is local x = 1 - 10 =
// -9. The snapshot is only valid under the same parent.
TEST_F(TransformToolsTest, ACopyTakesTheWorldPlaceAndASnapshotTheLocalOne) {
    Transform* parent = Object::Create("Parent")->GetTransform();
    parent->SetPosition({10.f, 0.f, 0.f});
    Transform* from = Object::Create("From")->GetTransform();
    from->SetPosition({1.f, 2.f, 3.f});
    from->SetAngle(30.f);
    from->SetLocalScale(Vec3(2.f));
    Transform* to = Object::Create("To", parent->GetObject())->GetTransform();
    CopyTransformTo(from, to);
    // A missing source is ignored, and the checks below still find the values of the first copy.
    CopyTransformTo(nullptr, to);
    EXPECT_EQ(to->Position(), Vec3(1.f, 2.f, 3.f));
    EXPECT_NEAR(to->Angle(), 30.f, 1e-4f);
    EXPECT_EQ(to->LocalScale(), Vec3(2.f));

    const TransformData snapshot = GetLocalTransformData(to);
    EXPECT_EQ(snapshot._position, Vec3(-9.f, 2.f, 3.f));
    to->SetPosition(Vec3(0.f));
    to->SetLocalScale(Vec3(1.f));
    SetLocalTransformData(to, snapshot);
    EXPECT_EQ(to->Position(), Vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(to->LocalScale(), Vec3(2.f));
}

// The values fit x = √2 cos t / (1 + sin² t) and y = x sin t. At t = π/4 the divisor is 1.5,
// giving x = 2/3 and y = √2/3; at π/2 the loop crosses the origin. The second argument scales the
// figure.
TEST(VectorTools, AFigureEightAndDirectionsOfLengthOne) {
    EXPECT_NEAR(VectorTools::GetInfinityLoop(0.f).x, std::sqrt(2.f), 1e-6f);
    EXPECT_NEAR(VectorTools::GetInfinityLoop(0.f, 2.f).x, 2.f * std::sqrt(2.f), 1e-6f);
    EXPECT_NEAR(glm::length(VectorTools::GetInfinityLoop(std::numbers::pi_v<float> / 2.f)), 0.f, 1e-6f);
    const Vec2 eighth = VectorTools::GetInfinityLoop(std::numbers::pi_v<float> / 4.f);
    EXPECT_NEAR(eighth.x, 2.f / 3.f, 1e-6f);
    EXPECT_NEAR(eighth.y, std::sqrt(2.f) / 3.f, 1e-6f);
    for (int i = 0; i < 50; ++i) EXPECT_NEAR(glm::length(VectorTools::GetRandomVector2()), 1.f, 1e-5f);
}

TEST_F(TransformToolsTest, AShareOfTheScreenIsClampedToItsEdges) {
    EXPECT_EQ(Utility::ScreenNormCoordsToWorldPos(0.5f, 0.5f), Vec3(0.f));
    // The shares 2 and -1 are clamped to 1 and 0, the lower right corner: x = 5.625 / 2 and y =
    // -10 / 2. The result lies at z = 0, not at the camera's depth.
    EXPECT_EQ(Utility::ScreenNormCoordsToWorldPos(2.f, -1.f), Vec3(2.8125f, -5.f, 0.f));
    EXPECT_EQ(VectorTools::GetLongString({0.125f, -3.f, 1e-7f}), "(0.125, -3, 1e-07)");
}

// The counter goes up and down, so 0 after a pair of calls means that both arrived equally often.
struct Lamp : Component, IHighlightable {
    void OnHighlight() override { ++lit; }
    void OnUnHighlight() override { --lit; }
    int lit = 0;
};

// The sum of 2 comes from the two lamps on the object, the disabled one included. Had the child
// been reached too, it would be 3.
TEST_F(TransformToolsTest, HighlightsReachEveryPartOfTheObjectButNotItsChildren) {
    auto* lamp = Spawn<Lamp>();
    Object* object = lamp->GetObject();
    auto* switchedOff = object->Add<Lamp>();
    switchedOff->SetEnabled(false);
    auto* child = Object::Create("Child", object)->Add<Lamp>();
    Utility::ActivateHighlight(object);
    EXPECT_EQ(lamp->lit + switchedOff->lit + child->lit, 2);
    Utility::DeactivateHighlight(object);
    EXPECT_EQ(lamp->lit + switchedOff->lit, 0);
}

// A missing child is reported in the log with the object's name and the call returns normally. The
// child is looked for on each call, so one added later is found.
TEST_F(TransformToolsTest, AGlowIsSwitchedOnlyOnAChildNamedGlow) {
    Object* object = Object::Create("Crystal");
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Utility::ActivateGlow(object);
    EXPECT_THAT(lines, testing::Contains("NO GLOW CHILD OBJECT BUT WANT ACTIVATE GLOW: Crystal"));
    auto* glow = Object::Create("Glow", object)->Add<GlowScript>();
    StepFrames();
    Utility::DeActivateGlow(object);
    EXPECT_FALSE(glow->isGlowing);
    Utility::ActivateGlow(object);
    EXPECT_TRUE(glow->isGlowing);
}

TEST_F(TransformToolsTest, AGizmoIsAThinLineOrABoxForOneFrame) {
    Drawing::DrawLine({0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, 0.5f);
    // Here the gizmo is a square of side 3 round the midpoint (1, 1). It is drawn as a horizontal
    // line as wide as it is long, from 1 - 1.5 = -0.5 to 1 + 1.5 = 2.5.
    Drawing::DrawLine({0.f, 0.f, 0.f}, {2.f, 2.f, 0.f}, 3.f);
    const std::vector<LineRenderer*> gizmos = World::FindAll<LineRenderer>();
    ASSERT_EQ(gizmos.size(), 2u);
    EXPECT_THAT(gizmos[0]->Positions, testing::ElementsAre(Vec2(0.f), Vec2(2.f, 0.f)));
    EXPECT_LT(gizmos[0]->StartWidth, 0.5f);
    EXPECT_THAT(gizmos[1]->Positions, testing::ElementsAre(Vec2(-0.5f, 1.f), Vec2(2.5f, 1.f)));
    EXPECT_EQ(gizmos[1]->StartWidth, 3.f);
    StepFrames();
    EXPECT_TRUE(World::FindAll<LineRenderer>().empty());
}

}  // namespace
}  // namespace game
