#include "core/tools/TransformTools.h"

#include "core/tools/CameraTools.h"
#include "core/tools/Utility.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Display.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace TransformTools;

class TransformToolsTest : public WorldTest {
protected:
    TransformToolsTest() {
        camera->GetObject()->SetTag("MainCamera");
        Z(camera->GetTransform(), -10.f);
    }

    Display display{{1080, 1920}};
    Ref<Camera> camera = Spawn<Camera>();
};

TEST_F(TransformToolsTest, RestoresTheChosenPartsAsOftenAsAsked) {
    Transform* transform = Object::Create("Thing")->GetTransform();
    EXPECT_EQ(GetStoredTransformData(transform)._rotation.w, 0.f);
    StoreTransform(XY(Z(transform, 3.f), Vec3(1.f, 2.f, 5.f)));
    for (int round = 0; round < 2; ++round) {
        X(transform, 9.f)->SetAngle(40.f);
        RestoreTransform(transform, false, true, false);
        EXPECT_EQ(transform->Angle(), 0.f);
        EXPECT_EQ(transform->Position().x, 9.f);
        RestoreTransform(transform);
        EXPECT_EQ(transform->Position(), Vec3(1.f, 2.f, 3.f));
    }
}

TEST_F(TransformToolsTest, ANewPivotLeavesTheElementInPlace) {
    auto* element = Spawn<RectTransform>();
    element->SetSizeDelta({100.f, 50.f});
    const Rect before = CameraTools::GetScreenCoordinates(element);
    SetPivot(element, {0.f, 0.f});
    EXPECT_EQ(element->GetTransform()->LocalPosition(), Vec3(-50.f, -25.f, 0.f));
    EXPECT_EQ(CameraTools::GetScreenCoordinates(element), before);
}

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
    Z(target->GetTransform(), 10.f);
    EXPECT_FALSE(Utility::TouchHitCollider(onTarget, target));
    target->GetObject()->SetLayer(Layers::Index("Ignore Raycast"));
    EXPECT_FALSE(Utility::TouchHitCollider2D(camera, onTarget, target));
}

}  // namespace
}  // namespace game
