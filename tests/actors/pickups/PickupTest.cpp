/*
 * Checks crystals and freeze totems in a real level. The fixture enters the first stage, and the
 * tests place pickups from prefabs and carry a bee onto them instead of drawing a path. Several
 * results sit in static fields of the pickup scripts, such as the number collected and the freeze
 * time left, so they outlast the objects that set them.
 */
#include "actors/bees/BeeScript.h"
#include "actors/pickups/ResourceScript.h"
#include "actors/pickups/StopTotemScript.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/CameraEffects.h"
#include "level/objects/CheckPointRestartHandler.h"
#include "support/LevelTest.h"

using namespace game;

namespace {

class PickupTest : public LevelTest {
protected:
    void SetUp() override {
        ChooseStage(1, 1);
        control = Enter();
        ASSERT_TRUE(control);
    }

    static Object* Place(const std::string& name, Vec3 position) {
        Object* pickup = Instantiate(Template{"Prefabs/Pickups/" + name}, {.position = position});
        StepFrames();
        return pickup;
    }

    /// Puts a bee on the pickup for a moment.
    void Touch(const Object* pickup, std::string_view beeTag) const {
        Transform* bee = control->GetBee(beeTag)->GetTransform();
        const Vec3 home = bee->Position();
        bee->SetPosition(pickup->GetTransform()->Position());
        StepFrames(2);
        bee->SetPosition(home);
    }

    GameControl* control = nullptr;
};

TEST_F(PickupTest, ACrystalPaysWithInterestAndOnlyItsOwnBee) {
    control->InterestRate = 5;
    const Ref crystal = Place("BlueCrystal", {0, 5, 0});
    Touch(crystal, "Red");
    // Red's touch must leave the crystal lying. The Ref turns empty when blue takes it, so it can
    // still be asked afterwards.
    ASSERT_TRUE(crystal);
    Touch(crystal, "Blue");
    EXPECT_FALSE(crystal);
    EXPECT_EQ(control->totalCollected, 31);
}

TEST_F(PickupTest, OnlyCrystalsTakenSinceTheCheckpointComeBack) {
    const Ref early = Place("YellowCrystal", {-4, 5, 0}), late = Place("YellowCrystal", {4, 5, 0});
    Touch(early, "Blue");
    // The save falls between the two pickups: the first crystal is part of the saved state and
    // stays taken, while the second is undone.
    control->SaveOverallState();
    Touch(late, "Red");
    ASSERT_EQ(ResourceScript::ResourcesCollected, 2);

    CheckPointRestartHandler::RestoreState();
    EXPECT_EQ(ResourceScript::ResourcesCollected, 1);
    const std::vector<ResourceScript*> lying = World::FindAll<ResourceScript>();
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0]->GetTransform()->Position2D(), Vec2(4, 5));
}

TEST_F(PickupTest, ASecondTotemRestartsTheFreezeWhichOutlivesItsTotems) {
    Object *first = Place("FreezeTotem", {-4, 5, 0}), *second = Place("FreezeTotem", {4, 5, 0});
    second->Get<StopTotemScript>()->stopDuration = 1.f;
    Touch(first, "Blue");
    StepSeconds(1.f);
    // The first totem freezes for 3 s, of which 2 are left after one second.
    EXPECT_NEAR(StopTotemScript::StopTimeLeft, 2.f, 0.05f);

    Touch(second, "Red");
    first->SetActive(false);
    second->SetActive(false);
    // The second totem's 1 s replaces the 2 s that were left instead of adding to them: still
    // frozen after 0.9 s, free after 1.1 s. Both totems are inactive by then, so the countdown
    // cannot depend on them.
    StepSeconds(0.9f);
    EXPECT_FALSE(StopTotemScript::StopTotemCanPlayerMove());
    StepSeconds(0.2f);
    EXPECT_TRUE(StopTotemScript::StopTotemCanPlayerMove());
    StepSeconds(0.7f);
    EXPECT_EQ(StopTotemScript::EndFrostElapsed, StopTotemScript::kIdle);
}

TEST_F(PickupTest, FrostOnTheCameraComesOnceAndIsRemovedAfterItsThaw) {
    auto* totem = Place("FreezeTotem", {0, 5, 0})->Get<StopTotemScript>();
    totem->FreezeCameraEdges();
    // The repeated call must not add another effect: Get would still find the spare one after the
    // thaw has removed the first.
    totem->FreezeCameraEdges();
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Camera::Main()->Get<FrostEffect>()->FrostAmount, 0.32f);
    totem->UnfreezeCameraEdges();
    StepSeconds(1.1f);
    EXPECT_FALSE(Camera::Main()->Get<FrostEffect>());
}

}  // namespace
