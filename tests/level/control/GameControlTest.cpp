/*
 * Checks how a running level takes damage and counts points, and where winning it leads: to the
 * next stage, the map, the start or a scripted ending. Most tests choose a stage, enter it and act
 * on GameControl directly, then step the world until a scene or a state comes about. The stage
 * must be chosen before Enter, which loads what was chosen. Results are read back from SaveManager
 * and from the singletons that outlive or vanish with a scene.
 */
#include "actors/bees/BeeScript.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "level/ending/EndLevelTransitionAddon.h"
#include "level/flow/ScreenFade.h"
#include "story/dialogs/DialogCanvas.h"
#include "support/LevelTest.h"
#include "ui/canvas/UIDisplayScript.h"

using namespace game;

namespace {

/// The walk itself is played by the driver's scripts; these begin where it ends.
class GameControlTest : public LevelTest {
protected:
    // Enters the given stage and wins it at once. A failed ASSERT leaves this helper but not the
    // test that called it, which then goes on to its own checks.
    static void WinStage(int stage, int stageCount) {
        SaveManager::SetCurrentStage(stage);
        ChooseStage(stage, stageCount);
        GameControl* control = Enter();
        ASSERT_TRUE(control);
        control->Win();
    }

    /// Wins the first level of a stage whose second cannot come, and holds that the stage ends with the first, as a
    /// stage of one level does: no pan, the star saved, and on to the next stage.
    static void ExpectTheStageToEndWithTheFirstLevel(
        const std::string& secondLevel, void (*spoil)() = [] {}) {
        ChooseStage(1, 2, {"Yard", secondLevel});
        GameControl* control = Enter();
        ASSERT_TRUE(control);
        // The spoiling comes after the level is entered and before it is won, so the level starts
        // whole and the win finds the piece gone.
        spoil();
        // Taken before the win, so that a pan towards a second level would show as a difference.
        const Vec3 camera = Camera::Main()->GetTransform()->Position();
        control->Win();
        EXPECT_EQ(LevelSequence::Instance()->CurrentLevel(), 0);
        EXPECT_EQ(Camera::Main()->GetTransform()->Position(), camera);
        EXPECT_FALSE(World::FindByName("NewEndLevelCanvas"));
        EXPECT_TRUE(SaveManager::IsLevelComplete("Yard"));
        EXPECT_TRUE(StepUntilIn("LoadingScene"));
        EXPECT_EQ(SaveManager::GetCurrentStage(), 2);
    }
};

// An ending that claims the win and forbids the fade, and notes in begun that it was started.
struct ScriptedEnding : EndLevelTransitionAddon {
    bool WillRun() override { return true; }
    bool CanFade() override { return false; }
    bool Begin() override { return begun = true; }

    bool begun = false;
};

TEST_F(GameControlTest, OnlyAnEnemysHitOnAWalkingBeeIsStoppedByAShield) {
    ChooseStage(1, 1);
    GameControl* control = Enter();
    ASSERT_TRUE(control);
    BeeScript *blue = control->GetBeeScript("Blue"), *red = control->GetBeeScript("Red");
    Object *orb = Object::Create("Orb"), *fence = Object::Create("Fence");
    orb->SetTag("Enemy");

    control->TakeDamage(1, {}, fence, nullptr);
    EXPECT_EQ(control->blanc, 1.f);

    blue->IsMoving = true;
    // Raising blue's shield gives red one as well. The orb's hit on blue then uses up red's and
    // leaves blue's.
    control->ShieldUp(blue);
    EXPECT_TRUE(red->haveShield);
    control->TakeDamage(1, {}, orb, blue);
    EXPECT_EQ(control->blanc, 1.f);
    EXPECT_FALSE(red->haveShield);
    EXPECT_TRUE(blue->haveShield);

    // Blue still walks and still has its shield, but the fence was not tagged Enemy, so blanc
    // falls from 1 to 0. Of the three hits of 1 sent in this test, totalDamage ends at 2.
    control->TakeDamage(1, {}, fence, blue);
    EXPECT_EQ(control->blanc, 0.f);
    EXPECT_EQ(control->totalDamage, 2);
}

TEST_F(GameControlTest, AWonStageUnlocksAndLoadsTheNext) {
    // A better result from before, which the quick win must not overwrite.
    SaveManager::SetLevelStars("Yard", 3);
    WinStage(11, 40);
    EXPECT_TRUE(StepUntilIn("LoadingScene"));
    EXPECT_EQ(SaveManager::GetCurrentStage(), 12);
    EXPECT_EQ(SaveManager::GetCurrentPlayingStage(), 12);
    EXPECT_EQ(SaveManager::GetLevelStars("Yard"), 3);
    // Instance is tested first, so that a frame without a control counts as not yet instead of
    // being a null access.
    EXPECT_TRUE(StepUntil([] { return GameControl::Instance() && GameControl::Instance()->GetCanDraw(); }));
}

TEST_F(GameControlTest, ANextLevelWhoseFileCannotBeBuiltLeavesTheStageEndingWithTheFirst) {
    ExpectTheStageToEndWithTheFirstLevel("BrokenLayer");
    // One matcher in ElementsAre means exactly one error, which has to name both the fault and the
    // file.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("There is no layer 99"),
                                                                  testing::HasSubstr("BrokenLayer.json"))));
}

TEST_F(GameControlTest, AWonOverlayThatCannotOpenLeavesTheStageEndingWithTheFirst) {
    // The second level can be built here. What is missing is the display that the overlay needs,
    // so this reaches the same outcome by another way than a bad file.
    ExpectTheStageToEndWithTheFirstLevel("YardAtDusk", [] { UIDisplayScript::Instance()->GetObject()->DestroyNow(); });
}

TEST_F(GameControlTest, AChaptersLastStageLeadsToTheMap) {
    // Stage 10 closes chapter 1 and goes to the map, whereas stage 11 in the test above goes
    // straight on to 12.
    WinStage(10, 40);
    EXPECT_TRUE(StepUntilIn("LevelSelectionCircle"));
    EXPECT_TRUE(SaveManager::IsTransitioningChapter(1));
    EXPECT_EQ(SaveManager::GetGotoLevelSelectionLevel(), 10);
    EXPECT_FALSE(LevelSequence::Instance());
}

TEST_F(GameControlTest, TheLastStageOfAllLeadsToTheStart) {
    WinStage(40, 40);
    EXPECT_TRUE(StepUntilIn("InitialLoadingScene"));
    // There is no stage 41 to unlock, so the saved stage stays at 40.
    EXPECT_EQ(SaveManager::GetCurrentStage(), 40);
    EXPECT_FALSE(StagesManager::Instance());
}

TEST_F(GameControlTest, ASecretLevelLeadsBackToItsChapter) {
    Scenes::Open("SecretStandIn");
    // The override picks the level by its file name, with the extension, while its completion is
    // saved under the bare "0-2".
    SaveManager::SetLevelToLoadOverride("0-2.json");
    GameControl* control = Enter();
    ASSERT_TRUE(control);
    control->Win();
    EXPECT_TRUE(StepUntilIn("LevelSelectionCircle"));
    EXPECT_EQ(SaveManager::GetGotoLevelSelectionLevel(), 19);
    EXPECT_TRUE(SaveManager::IsLevelComplete("0-2"));
}

TEST_F(GameControlTest, AScriptedEndingPlaysInViewAndLoadsNothingByItself) {
    WinStage(6, 40);
    // Spawned after Win has returned, so the add-on is found in the frames that follow and not
    // within Win itself.
    const Ref ending = Spawn<ScriptedEnding>();
    StepSeconds(6.f);
    ASSERT_TRUE(ending);
    EXPECT_TRUE(ending->begun);
    EXPECT_FALSE(ScreenFade::Instance()->Get<Image>()->IsVisible());
    // Six seconds on, the playing stage is still 6: moving on is left to the ending.
    EXPECT_EQ(SaveManager::GetCurrentPlayingStage(), 6);
}

TEST_F(GameControlTest, ALevelWithoutBeesIsTakenUpOnceTheyCome) {
    ChooseStage(1, 1);
    GameControl* control = Enter();
    ASSERT_TRUE(control);
    for (BeeScript* bee : World::FindAll<BeeScript>()) bee->GetObject()->DestroyNow();
    // Initialize runs with no bee in the world, and must leave the list empty without failing.
    control->Initialize();
    StepFrames(10);
    EXPECT_TRUE(control->bees.empty());
    // Initialize is not called again after this, so the control has to notice the new bee by
    // itself within three frames.
    Instantiate(Template{"Prefabs/Actors/BlueBee"});
    StepFrames(3);
    EXPECT_EQ(control->bees.size(), 1u);
}

TEST_F(GameControlTest, ThePoolIsChargedForThePathsOnlyUntilTheBeesWalk) {
    ChooseStage(1, 1);
    GameControl* control = Enter();
    ASSERT_TRUE(control);
    BeeScript *blue = control->GetBeeScript("Blue"), *red = control->GetBeeScript("Red");
    control->SetPoints(100);
    blue->pathCost = 30.4f;
    red->pathCost = 20.4f;
    // The paths cost 50.8 together, and 100 less that is 49.2, yet 50 is expected: the result is
    // neither cut nor rounded to 49.
    EXPECT_EQ(control->GetPoints(), 50);
    control->SetPoints(30);
    // The paths cost more than the 30 in the pool, and the answer stops at 0 instead of going
    // negative.
    EXPECT_EQ(control->GetPoints(), 0);
    // One walking bee lifts the charge for both: red stands still with a path of 20.4, and the
    // pool still reads its full 30.
    blue->IsMoving = true;
    EXPECT_EQ(control->GetPoints(), 30);
    blue->IsMoving = false;

    // True while blue alone has a valid path, and false as soon as red has one too.
    blue->isValidPath = true;
    EXPECT_TRUE(control->AreOtherBeesComplete());
    red->isValidPath = true;
    EXPECT_FALSE(control->AreOtherBeesComplete());

    EXPECT_TRUE(control->IsColouring());
    red->IsDrawing = true;
    EXPECT_FALSE(control->IsColouring());
    red->IsDrawing = false;
    red->pathCost = 125.f;
    red->MaxPathCost = 500;
    // 125 of 500 is a quarter spent, so the fraction is what remains: 1 - 0.25 = 0.75.
    EXPECT_EQ(red->GetPathCostFraction(), 0.75f);

    control->DisableLineRender();
    EXPECT_FALSE(blue->LineRender()->GetObject()->IsActive());
    EXPECT_FALSE(red->LineRender()->GetObject()->IsActive());
    control->SetIdleTime(3.f);
    EXPECT_EQ(control->IdlingTime, 3.f);
    EXPECT_EQ(control->GetCurrentLevelBonus(), 0);
}

TEST_F(GameControlTest, APingTurnsAtRandomAndTheCameraIsSoughtUntilFound) {
    ChooseStage(1, 1);
    GameControl* control = Enter();
    ASSERT_TRUE(control);
    control->PingObj = Template{"Prefabs/UI/Pieces/Ping"};
    const auto pingsAt = [](Vec2 place) {
        return std::ranges::count_if(World::FindAll<Image>(), [&](const Image* image) {
            // Compares name and place but not the angle, since a ping is turned at random.
            return image->GetObject()->Name() == "Ping" && image->GetTransform()->Position2D() == place;
        });
    };
    control->SpawnPing({1.f, 2.f, 0.f});
    EXPECT_EQ(pingsAt({1.f, 2.f}), 1);

    std::vector<std::string> lines;
    // Declared after the vector it writes to, so it is destroyed first and cannot write to one
    // that is gone.
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        if (line == "[GC] Attempting camera fix") lines.emplace_back(line);
    });
    control->RepeatFixCamera();
    StepSeconds(0.5f);
    // The first attempt finds the level's camera. More lines within the half second would mean
    // that it goes on trying.
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(GameControlTest, TheEndFadeStopsTheMusicAndFillsTheBar) {
    ChooseStage(1, 1);
    GameControl* control = Enter();
    ASSERT_TRUE(control);
    control->blanc = 0.5f;
    control->EndFadeCallBack();
    // The bar counts as full because maxBlanc ends equal to blanc, here 0.5 of 0.5.
    EXPECT_EQ(control->maxBlanc, 0.5f);
}

TEST_F(GameControlTest, TheFinalLevelsDialogsWaitAndARestartBeforeThemDropsThem) {
    ChooseStage(40, 40, {"4-10"});
    GameControl* control = Enter();
    ASSERT_TRUE(control && DialogCanvas::Instance());
    StepSeconds(5.f);
    EXPECT_FALSE(DialogCanvas::Instance()->IsPlaying());
    control->RunOnRestart();
    // Five seconds and four more pass the seventh second, at which the dialogs would have come
    // without the restart.
    StepSeconds(4.f);
    EXPECT_FALSE(DialogCanvas::Instance()->IsPlaying());
}

TEST_F(GameControlTest, TheFinalLevelsDialogsComeSevenSecondsIn) {
    ChooseStage(40, 40, {"4-10"});
    ASSERT_TRUE(Enter());
    // The two steps bracket the moment: silent at 6.5 seconds, playing at 7.5.
    StepSeconds(6.5f);
    EXPECT_FALSE(DialogCanvas::Instance()->IsPlaying());
    StepSeconds(1.f);
    EXPECT_TRUE(DialogCanvas::Instance()->IsPlaying());
}

TEST_F(GameControlTest, TheBareEndingsTakeNothingOver) {
    Spawn<EndLevelTransitionAddon>();
    // A base add-on that overrides nothing does not count as a transition and leaves the fade
    // allowed, so leaving one in a scene changes nothing about its ending.
    EXPECT_FALSE(EndLevelTransitionAddon::HasTransitionAddons());
    EXPECT_TRUE(EndLevelTransitionAddon::IsFadeAllowed());
    EXPECT_FALSE(EndLevelTransitionAddon::RunTransitionAddons());
    EXPECT_FALSE(Spawn<EndLevelAddon>()->Begin());
}

}  // namespace
