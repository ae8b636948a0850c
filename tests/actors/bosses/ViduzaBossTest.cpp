/*
 * Checks that the boss's runner keeps the same speed as the blue bee, through a boost and back.
 * The fixture loads the level "Paced" and finds the bee and the runner; the test draws the bee's
 * road, starts play and then switches the booster by hand. Both speeds are read straight after
 * each switch.
 */
#include "actors/abilities/BoosterScript.h"
#include "actors/bees/BeeScript.h"
#include "actors/bosses/ViduzaBoss.h"
#include "actors/movers/VectorListMover.h"
#include "core/prefs/SaveManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "support/WorldTest.h"

namespace game {
namespace {

// The level "Paced": Doda's straight road up from (4.05, -7.4), which the runner crosses.
constexpr Vec2 kBlueStart{4.05f, -7.4f}, kBlueGoal{4.05f, 11.1f};

class ViduzaBossTest : public WorldTest {
protected:
    void SetUp() override {
        SaveManager::SetLevelToLoadOverride("Paced");
        Scenes::Open("LoadingScene");
        StepSeconds(9.f);
        control = GameControl::Instance();
        ASSERT_TRUE(control && control->GetCanDraw());
        blue = control->GetBeeScript("Blue");
        runner = World::Find<ViduzaBoss>()->Get<VectorListMover>();
    }

    // Drags at 0.3 units a frame, so the 18.5 units of road take 62 frames. The loop ends on an
    // exact match, which MoveTowards reaches by stopping at its target.
    void Draw(Vec2 from, Vec2 to) {
        Devices& devices = InputSystem::GetDevices();
        devices.ReportFingerDown(1, Camera::Main()->WorldToScreen(from));
        StepFrames(2);
        for (Vec2 finger = from; finger != to;) {
            finger = MoveTowards(finger, to, 0.3f);
            devices.ReportFingerMove(1, Camera::Main()->WorldToScreen(finger));
            StepFrames();
        }
        devices.ReportFingerUp(1, Camera::Main()->WorldToScreen(to));
        StepFrames(3);
    }

    GameControl* control = nullptr;
    BeeScript* blue = nullptr;
    VectorListMover* runner = nullptr;
};

TEST_F(ViduzaBossTest, TheRunnerBoostsWithDodaAndSlowsWhenHerBoostEnds) {
    const float walking = blue->speed;
    EXPECT_EQ(runner->Speed, walking);
    Draw(kBlueStart, kBlueGoal);
    control->Play();
    StepSeconds(0.3f);
    // Both must be under way before the boost, or equal speeds would say nothing about a chase.
    ASSERT_TRUE(blue->IsMoving && runner->IsMoving);

    auto* booster = blue->Get<BoosterScript>();
    booster->OnActivateAbility();
    EXPECT_TRUE(booster->IsBoosting());
    EXPECT_GT(blue->speed, walking);
    // No frame is stepped after the switch, so the runner has to take the new speed at once and
    // not on its next update.
    EXPECT_EQ(runner->Speed, blue->speed);
    StepSeconds(0.2f);
    booster->OnDeactivateAbility();
    // An exact comparison: the boost must give back the very speed it found, with no rounding left
    // over.
    EXPECT_EQ(blue->speed, walking);
    EXPECT_FALSE(booster->IsBoosting());
    EXPECT_EQ(runner->Speed, walking);
}

}  // namespace
}  // namespace game
