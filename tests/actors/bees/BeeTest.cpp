/*
 * Plays the level "Yard" through a simulated finger and checks what the bees make of the strokes.
 * The fixture loads the level and keeps the game control and both bees; a stroke is a press, a
 * drag and a lift, with frames stepped in between so that the game sees the finger move. The tests
 * then inspect the paths, let the bees walk them with Play, or call a bee directly. Strokes within
 * a test build on what earlier ones left behind.
 */
#include "actors/bees/BeeScript.h"
#include "actors/bees/path/Polyline.h"
#include "actors/bees/previews/EnemyMoveShadow.h"
#include "actors/enemies/GenericEnemyScript.h"
#include "core/prefs/SaveManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "support/WorldTest.h"

namespace game {
namespace {

// Places in the level "Yard", which has one block at (0, 1.85).
constexpr Vec2 kBlueStart{-4.05f, -7.4f}, kBlueGoal{-4.05f, 7.4f};
constexpr Vec2 kRedStart{4.05f, -7.4f}, kRedGoal{4.05f, 7.4f};
constexpr Vec2 kOrbStart{-1.35f, 14.8f};

class BeeTest : public WorldTest {
protected:
    // The level name has to be set before the loading scene opens, and the 9 seconds give that
    // scene time to hand over to the level. Control and bees are fetched only then, and a failed
    // check here keeps the test body from running on null pointers.
    void SetUp() override {
        Resources::AddRoot(Resources::ProjectFolder() / "build" / "test-data");
        SaveManager::SetLevelToLoadOverride("Yard");
        Scenes::Open("LoadingScene");
        StepSeconds(9.f);
        control = GameControl::Instance();
        ASSERT_TRUE(control && control->GetCanDraw());
        blue = control->GetBeeScript("Blue");
        red = control->GetBeeScript("Red");
    }

    void Press(Vec2 point) {
        finger = point;
        devices.ReportFingerDown(1, Camera::Main()->WorldToScreen(finger));
        StepFrames(2);
    }

    // The exact comparison ends because MoveTowards lands on its target instead of passing it, so
    // unitsPerFrame must be above zero. A point where the finger already is takes no frame, which
    // is why Draw with a single point is a tap.
    void Drag(std::initializer_list<Vec2> points, float unitsPerFrame = 0.3f) {
        for (const Vec2 point : points) {
            while (finger != point) {
                finger = MoveTowards(finger, point, unitsPerFrame);
                devices.ReportFingerMove(1, Camera::Main()->WorldToScreen(finger));
                StepFrames();
            }
        }
    }

    void Lift() {
        devices.ReportFingerUp(1, Camera::Main()->WorldToScreen(finger));
        StepFrames(3);
    }

    void Draw(std::initializer_list<Vec2> points) {
        Press(*points.begin());
        Drag(points);
        Lift();
    }

    Devices& devices = InputSystem::GetDevices();
    Vec2 finger{0.f};
    GameControl* control = nullptr;
    BeeScript *blue = nullptr, *red = nullptr;
};

TEST_F(BeeTest, AnUnfinishedPathIsTakenUpOnlyNearItsEnd) {
    Draw({kBlueStart, {-4.05f, 0}});
    EXPECT_TRUE(blue->IsDrawing);
    // The path ends at y = 0. A press 2.5 away leaves it alone, while the later one 1.5 away takes
    // it up, so the reach lies between the two.
    Draw({{-4.05f, 2.5f}, kBlueGoal});
    EXPECT_NEAR(blue->PathEnd().y, 0.f, 0.01f);

    Draw({{-4.05f, 1.5f}, kBlueGoal});
    EXPECT_TRUE(blue->isValidPath);
    EXPECT_FALSE(control->selected);
    // The straight way from -7.4 to 7.4 is 14.8, so the gap between the old end and the new press
    // is joined without a detour.
    EXPECT_NEAR(blue->CostBeforePlay(), 14.8f, 0.1f);

    Draw({kBlueStart});
    EXPECT_FALSE(blue->isValidPath || blue->IsDrawing) << "a tap on the bee throws its path away";
}

TEST_F(BeeTest, APathDoesNotEndOnTheOtherColourAndGoesWhenTheOtherBeeIsPicked) {
    Draw({kBlueStart, {-4.05f, 5}, kRedGoal});
    EXPECT_FALSE(blue->isValidPath);
    // Pressing on the red bee picks it, and that empties the path blue never finished.
    Draw({kRedStart, kRedGoal});
    EXPECT_TRUE(red->isValidPath);
    EXPECT_TRUE(blue->TouchPositions().empty());
}

// From y = -7 to 1 is exactly 8 and is accepted; 1.01 would make 8.01 and is refused. A refusal
// does more than skip the point: the whole path is dropped and drawing ends.
TEST_F(BeeTest, ExactlyTheLimitIsAllowedAndMoreIsNot) {
    blue->GetTransform()->SetPosition(Vec2(-4, -7));
    blue->MaxPathCost = 8;
    blue->OnSelected(true);
    Vec3 reached;
    EXPECT_TRUE(blue->AddManualPoint({-4, 1, 0}, reached));
    EXPECT_FALSE(blue->AddManualPoint({-4, 1.01f, 0}, reached));
    EXPECT_TRUE(blue->TouchPositions().empty());
    EXPECT_FALSE(blue->IsDrawing);
}

// The leg along y = -3.5 crosses the first upward leg at (-4.05, -3.5). One press lies just past
// the crossing on the later leg, about 15 units along the path, the other just before it on the
// first leg, 3.8 units along. If line and walk were cut on different legs, their lengths would
// differ by some 11 units, although both ends would lie near the finger.
TEST_F(BeeTest, ErasingAtACrossingCutsTheLineAndTheWalkAtTheSamePlace) {
    Draw({kBlueStart, {-4.05f, -1}, {-1, -1}, {-1, -3.5f}, {-6, -3.5f}, {-6, 4}, kBlueGoal});
    for (const Vec2 place : {Vec2(-4.1f, -3.5f), Vec2(-4.05f, -3.6f)}) {
        Press(place);
        StepSeconds(1.f);
        ASSERT_TRUE(blue->IsDrawing);
        EXPECT_LT(glm::distance(Vec2(blue->PathEnd()), place), 0.1f);
        EXPECT_NEAR(Polyline::Length(blue->DisplayTouchPositions()), blue->GetPathDistance(), 0.1f);
        // Drawing on with the same finger finishes the path and restores the crossing, which the
        // second round needs.
        Drag({{-6, -3.5f}, {-6, 4}, kBlueGoal});
        Lift();
        EXPECT_TRUE(blue->isValidPath) << "the finger that erased draws on";
    }
}

TEST_F(BeeTest, NoWildStrokeCrossesAnEdge) {
    // The length limit is lifted so that it cannot end the path before 600 strokes are drawn.
    blue->MaxPathCost = 100'000;
    Press(kBlueStart);
    for (int i = 0; i < 600; ++i) Drag({Random::InsideUnitCircle() * 19.f}, Random::Range(2.f, 40.f));
    const std::vector<Vec3>& path = blue->DisplayTouchPositions();
    // Without enough points the loop below could pass having checked hardly anything.
    ASSERT_GT(path.size(), 600u);
    for (size_t i = 1; i < path.size(); ++i) {
        ASSERT_FALSE(Physics::LineCast(path[i - 1], path[i], LayerMask::Of({"Obstacle"}))) << "at point " << i;
    }
}

TEST_F(BeeTest, ThePreviewStandsWhereTheOtherBeeWillBeAtAnyFrameRate) {
    Draw({kBlueStart, {-6, -4}, {-2, -2}, {-6, 3}, kBlueGoal});
    Press(kRedStart);
    Drag({kRedStart + Vec2(0, 9)});
    // The preview must be read now, with red's path 9 units long, because drawing on to the goal
    // moves it further.
    const Vec2 preview = World::FindByName("BlueBeePreview")->GetTransform()->Position2D();
    Drag({kRedGoal});
    Lift();

    control->Play();
    // Half a second at each rate makes 15, 72 and 120 frames, 1.5 s in all. Red covers 9 units in
    // that time, so blue must stand where its preview stood when red's line was 9 long.
    for (const int fps : {30, 144, 240}) {
        for (int frame = 0; frame < fps / 2; ++frame) World::Step(1.f / static_cast<float>(fps));
    }
    EXPECT_NEAR(red->GetTransform()->Position().y, kRedStart.y + 9, 0.03f);
    EXPECT_LT(glm::distance(blue->GetTransform()->Position2D(), preview), 0.03f);
    EXPECT_NEAR(red->pathCost, red->CostBeforePlay() - 9, 0.05f);
}

// The swap has two halves: on the press the enemy turns transparent and the preview takes its
// place, and on the lift the enemy shows again while the preview leaves the camera's view.
TEST_F(BeeTest, AnEnemyPreviewStandsInForItsEnemyWhileAPathIsDrawn) {
    auto* enemy = World::Find<GenericEnemyScript>();
    Spawn<EnemyMoveShadow>()->ParentEnemy = enemy;
    StepFrames();
    const Transform* preview = World::FindByName("EShadow_Orb")->GetTransform();

    Press(kBlueStart);
    EXPECT_EQ(enemy->EnemyRenderer()->GetAlpha(), 0.f);
    EXPECT_LT(glm::distance(preview->Position2D(), kOrbStart), 0.01f);
    Lift();
    EXPECT_EQ(enemy->EnemyRenderer()->GetAlpha(), 1.f);
    EXPECT_FALSE(Camera::Main()->ViewBounds().Contains(preview->Position2D()));
}

TEST_F(BeeTest, AHitCheckerDarkensTheLineOnlyWhileThePenIsOverAnEnemy) {
    auto* enemy = World::Find<GenericEnemyScript>();
    // Stopped first, or the enemy would walk away from the spot on the line where the strokes
    // expect it.
    enemy->StopMovement();
    enemy->GetTransform()->SetPosition(Vec3(-4.05f, 0.f, 0.f));
    control->SpawnHitChecker(blue, "Blue");
    const auto lineColour = [&] { return blue->LineRender()->GetColor(); };

    Press(kBlueStart);
    Drag({{-4.05f, -3.f}});
    EXPECT_EQ(lineColour(), Color::White());
    Drag({{-4.05f, 0.f}});
    EXPECT_EQ(lineColour(), Color::Black());
    // The line still runs through the enemy at y = 0, yet it is white again: only the pen's own
    // place counts.
    Drag({{-4.05f, 4.f}});
    EXPECT_EQ(lineColour(), Color::White());
    Lift();
}

TEST_F(BeeTest, APathIsMeasuredAndSearchedOverItsWalkOrItsDrawnPoints) {
    int index = -1;
    EXPECT_EQ(blue->CalculatePathCost(), 0);
    // With no points the search reports the largest float as its distance and still sets the index
    // to 0, so the distance has to be checked before the index is used.
    EXPECT_EQ(blue->ClosestPathPointFromPoint(Vec3(0.f), index, false), std::numeric_limits<float>::max());
    EXPECT_EQ(index, 0);

    Draw({kBlueStart, {-4.05f, 0.f}, {-1.05f, 0.f}});
    // The legs are 7.4 and 3 long, 10.4 together, and the whole-number cost drops the fraction to
    // give 10.
    EXPECT_EQ(blue->CalculatePathCost(), static_cast<int>(Polyline::Length(blue->TouchPositions())));
    EXPECT_NEAR(blue->CalculatePathCost(), 10, 1);
    for (const bool fromDisplay : {false, true}) {
        const auto& points = fromDisplay ? blue->DisplayTouchPositions() : blue->TouchPositions();
        // The place lies 1 above the middle of the level leg. The returned index belongs to the
        // list that fromDisplay chose and must not be used on the other one.
        EXPECT_NEAR(blue->ClosestPathPointFromPoint({-2.55f, 1.f, 0.f}, index, fromDisplay), 1.f, 0.05f);
        EXPECT_NEAR(points.at(index).x, -2.55f, 0.2f);
    }

    blue->ToggleLineRenderer();
    EXPECT_FALSE(blue->LineRender()->GetObject()->IsActive());
    blue->ToggleLineRenderer();
    EXPECT_TRUE(blue->LineRender()->GetObject()->IsActive());
}

TEST_F(BeeTest, FootstepsKeepTimeUntilTheirOwnerGoes) {
    Object* walker = Object::Create("Walker");
    // The routine belongs to the walker and not to the bee, so destroying the walker is enough to
    // end steps that would otherwise go on.
    const RoutineHandle steps = Routines::Start(walker, blue->PlayFootsteps());
    StepSeconds(2.f);
    EXPECT_TRUE(steps.IsRunning());
    walker->Destroy();
    StepFrames(2);
    EXPECT_FALSE(steps.IsRunning());
}

// One second forward and five back is more than enough to get home. The bee then still counts as
// moving, has its full path cost back and faces up, along its path.
TEST_F(BeeTest, InReverseABeeWaitsAtItsStartAndNeverArrives) {
    Draw({kBlueStart, kBlueGoal});
    Draw({kRedStart, kRedGoal});
    control->Play();
    StepSeconds(1.f);
    control->ShouldReverseBees(true);
    StepSeconds(5.f);
    EXPECT_TRUE(blue->IsMoving);
    EXPECT_LT(glm::distance(blue->GetTransform()->Position2D(), kBlueStart), 0.05f);
    EXPECT_NEAR(blue->pathCost, blue->CostBeforePlay(), 0.1f);
    EXPECT_EQ(blue->GetDirection(), static_cast<int>(BeeScript::Direction::UP));
}

TEST_F(BeeTest, AGameOverPutsThePathsBackAsTheyWere) {
    Draw({kBlueStart, {-6, 0}, kBlueGoal + Vec2(0.4f, 1.f)});
    Draw({kRedStart, kRedGoal});
    const float cost = blue->CostBeforePlay();
    // A second round shows that the restored path can be played and restored again without
    // drifting from the first cost.
    for (int attempt = 0; attempt < 2; ++attempt) {
        control->Play();
        StepSeconds(1.f);
        control->TakeDamage(1, {}, red->GetObject(), nullptr);
        StepSeconds(5.f);
        EXPECT_TRUE(control->ReadyToMove() && control->GetCanDraw());
        EXPECT_NEAR(blue->CostBeforePlay(), cost, 0.02f);
        EXPECT_LT(glm::distance(blue->GetTransform()->Position2D(), kBlueStart), 0.05f);
    }
}

TEST_F(BeeTest, ProtectionAfterAHitIsBriefAndACheckpointKeepsTheShield) {
    blue->ShieldUp();
    // The checkpoint is taken while the shield is up, so the restore at the end must bring back
    // both the flag and its effect, even though the brief shield has since run out.
    blue->SaveState();
    blue->ShieldDown();
    blue->TempShield();
    StepSeconds(0.2f);
    EXPECT_TRUE(blue->haveShield);
    StepSeconds(0.2f);
    EXPECT_FALSE(blue->haveShield);
    EXPECT_FALSE(World::FindByName("ShieldEffect"));

    blue->RestoreState();
    EXPECT_TRUE(blue->haveShield);
    EXPECT_TRUE(World::FindByName("ShieldEffect"));
}

}  // namespace
}  // namespace game
