#include "actors/bees/BeeScript.h"
#include "engine/ui/Image.h"
#include "level/ending/EndLevelTransitionAddon.h"
#include "level/flow/ScreenFade.h"
#include "support/LevelTest.h"

using namespace game;

namespace {

/// The walk itself is played by the driver's scripts; these begin where it ends.
class GameControlTest : public LevelTest {
protected:
    static void WinStage(int stage, int stageCount) {
        SaveManager::SetCurrentStage(stage);
        ChooseStage(stage, stageCount);
        GameControl* control = Enter();
        ASSERT_TRUE(control);
        control->Win();
    }
};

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
    control->ShieldUp(blue);
    EXPECT_TRUE(red->haveShield);
    control->TakeDamage(1, {}, orb, blue);
    EXPECT_EQ(control->blanc, 1.f);
    EXPECT_FALSE(red->haveShield);
    EXPECT_TRUE(blue->haveShield);

    control->TakeDamage(1, {}, fence, blue);
    EXPECT_EQ(control->blanc, 0.f);
    EXPECT_EQ(control->totalDamage, 2);
}

TEST_F(GameControlTest, AWonStageUnlocksAndLoadsTheNext) {
    SaveManager::SetLevelStars("Yard", 3);
    WinStage(11, 40);
    EXPECT_TRUE(StepUntilIn("LoadingScene"));
    EXPECT_EQ(SaveManager::GetCurrentStage(), 12);
    EXPECT_EQ(SaveManager::GetCurrentPlayingStage(), 12);
    EXPECT_EQ(SaveManager::GetLevelStars("Yard"), 3);
    EXPECT_TRUE(StepUntil([] { return GameControl::Instance() && GameControl::Instance()->GetCanDraw(); }));
}

TEST_F(GameControlTest, AChaptersLastStageLeadsToTheMap) {
    WinStage(10, 40);
    EXPECT_TRUE(StepUntilIn("LevelSelectionCircle"));
    EXPECT_TRUE(SaveManager::IsTransitioningChapter(1));
    EXPECT_EQ(SaveManager::GetGotoLevelSelectionLevel(), 10);
    EXPECT_FALSE(LevelSequence::Instance());
}

TEST_F(GameControlTest, TheLastStageOfAllLeadsToTheStart) {
    WinStage(40, 40);
    EXPECT_TRUE(StepUntilIn("InitialLoadingScene"));
    EXPECT_EQ(SaveManager::GetCurrentStage(), 40);
    EXPECT_FALSE(StagesManager::Instance());
}

TEST_F(GameControlTest, ASecretLevelLeadsBackToItsChapter) {
    Scenes::Open("SecretStandIn");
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
    const Ref ending = Spawn<ScriptedEnding>();
    StepSeconds(6.f);
    ASSERT_TRUE(ending);
    EXPECT_TRUE(ending->begun);
    EXPECT_FALSE(ScreenFade::Instance()->Get<Image>()->IsVisible());
    EXPECT_EQ(SaveManager::GetCurrentPlayingStage(), 6);
}

}  // namespace
