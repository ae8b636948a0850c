/*
 * Drives whole scenes through the level flow and checks what stands afterwards: which scene is
 * open, which level is being played, where the camera is and what covers the screen. Most cases
 * choose a stage, enter it and then step simulated time, because loads, pans and fades finish over
 * later frames. What passes from one scene to the next lies in SaveManager and LevelSequence, so
 * the cases write it before a scene opens and read it back afterwards. Where a restart has a
 * choice of levels, the side on which the blue bee stands tells which one came.
 */
#include "level/flow/LevelLoader.h"

#include "actors/bees/BeeScript.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/window/Display.h"
#include "level/flow/LevelCamera.h"
#include "level/flow/SceneManager.h"
#include "level/flow/ScreenFade.h"
#include "level/flow/Transition.h"
#include "support/LevelTest.h"
#include "ui/overlays/RestartWorldLevelScript.h"
#include "visuals/backdrops/GradientTexture.h"

using namespace game;

namespace {

class LevelLoaderTest : public LevelTest {
protected:
    // The sign of this x tells two levels apart: negative in "Yard", positive in "YardAtDusk". A
    // level without a blue bee must not be asked, as the result of GetBee is used unchecked.
    static float BlueBeeX() { return GameControl::Instance()->GetBee("Blue")->GetTransform()->Position().x; }

    /// Wins the first of a two-level stage, and restarts by `restart` while the second pans in. Gives the controller
    /// of the level left, or null if the stage never began.
    static Ref<GameControl> RestartAsTheNextLevelPansIn(void (*restart)()) {
        ChooseStage(1, 1, {"Yard", "YardAtDusk"});
        GameControl* left = Enter();
        if (!left) return {};
        std::shared_ptr<Transition> transition;
        LevelSequence::Instance()->TransitionToNextLevel(true, 0.f, transition);
        // One second falls inside the pan; cases that want the pan finished step 4.2 seconds.
        StepSeconds(1.f);
        restart();
        return left;
    }

    /// The same, and waits for the level that the restart brings to be ready to draw.
    static bool RestartWhileTheNextLevelComes(void (*restart)()) {
        // Held as a Ref so that it reads as null once the old controller is destroyed. Without the
        // wait for that, the condition could be met at once by the controller that is about to go.
        const Ref<GameControl> old = RestartAsTheNextLevelPansIn(restart);
        if (!old) return false;
        return StepUntil([&old] {
            const GameControl* control = GameControl::Instance();
            return !old && control && control->GetCanDraw();
        });
    }
};

TEST_F(LevelLoaderTest, NamesThatLeadNowhereLeadBackToTheMenu) {
    // A level that does not exist, a relative and an absolute path that lead elsewhere, and two
    // names of scenes.
    for (const char* name : {"9-99", "../../settings", "/etc/passwd", "LoadingScene", "DefaultLevelAddi"}) {
        for (const char* scene : {"LoadingScene", "DefaultLevel"}) {
            SaveManager::SetLevelToLoadOverride(name);
            Scenes::Open(scene);
            EXPECT_TRUE(StepUntilIn("LevelSelectionCircle")) << name << " in " << scene;
            // The override must be used up even by a load that fails, or it would still be there
            // for the next one.
            EXPECT_EQ(SaveManager::GetLevelToLoadOverride(), "");
        }
    }
    SaveManager::SetViewingStory("../NoSuchStory");
    Scenes::Open("LoadingScene");
    EXPECT_TRUE(StepUntilIn("LevelSelectionCircle"));
    EXPECT_EQ(SaveManager::GetViewingStory(), "");
}

TEST_F(LevelLoaderTest, ALevelFileThatCannotBeBuiltIsNamedOnceAndLeadsBackToTheMenu) {
    // Stored beforehand to show that a failed build leaves the result of another level in the
    // stage as it was.
    SaveManager::SetLevelStars("Yard", 2);
    const auto asTheStagesCurrentLevel = [] {
        ChooseStage(1, 1, {"Yard", "BrokenLayer"});
        std::vector<SingleLevelData> levels = LevelSequence::Instance()->GetLevelSequence();
        // Swapping moves the start flag on to BrokenLayer and takes it from Yard in one step, so
        // that there are not two start levels.
        std::swap(levels[0]._isStartLevel, levels[1]._isStartLevel);
        LevelSequence::Instance()->SetLevelSequence(levels);  // As a restart comes back to it.
        Scenes::Open("LoadingScene");
    };
    const auto byItself = [] {
        SaveManager::SetLevelToLoadOverride("BrokenLayer.json");
        Scenes::Open("DefaultLevel");
    };
    // The unary plus turns each lambda into a plain function pointer. The two lambdas have
    // different types, and a braced list to loop over needs one common type.
    for (void (*open)() : {+asTheStagesCurrentLevel, +byItself}) {
        open();
        EXPECT_TRUE(StepUntil([] { return Scenes::Find("LevelSelectionCircle") && !LevelSequence::Instance(); }));
        EXPECT_EQ(SaveManager::GetLevelToLoadOverride(), "");
        EXPECT_EQ(SaveManager::GetLevelStars("Yard"), 2);
        // One matcher means exactly one error, so a second report of the same failure would fail
        // here. The expected text breaks off after the bare name, and so matches with or without
        // the file's ending.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no layer 99 (in the level \"BrokenLayer")));
    }
}

TEST_F(LevelLoaderTest, TheSceneToGoBackToHoldsForTheNextLevelOnly) {
    // Called once for two equal failures: the first goes back to this scene, the second to the
    // menu again.
    LevelLoader::ReturnTo("LevelCreatorScene");
    SaveManager::SetLevelToLoadOverride("BrokenLayer.json");
    Scenes::Open("DefaultLevel");
    EXPECT_TRUE(StepUntilIn("LevelCreatorScene"));
    SaveManager::SetLevelToLoadOverride("BrokenLayer.json");
    Scenes::Open("DefaultLevel");
    EXPECT_TRUE(StepUntilIn("LevelSelectionCircle"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(LevelLoaderTest, ALaterManagerCreatorRemakesOnlyTheManagersThatWent) {
    std::vector<std::string> made;
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        // The prefix is 35 characters long with its last space, so what remains is the manager's
        // name. The number must change with the text.
        if (line.starts_with("[Manager Creator] Created Manager: ")) made.emplace_back(line.substr(35));
    });
    const Template creator{"Prefabs/Managers/ManagerCreator"};
    Instantiate(creator);
    StepFrames();
    // The baseline: a second creator must add nothing to it while all the managers still stand.
    const size_t all = made.size();
    EXPECT_GE(all, 4u);
    Instantiate(creator);
    StepFrames();
    EXPECT_EQ(made.size(), all);
    SoundManager::Instance()->GetObject()->DestroyNow();
    Instantiate(creator);
    StepFrames();
    // Four wildcards and one name demand five entries in all, so the first creator must have made
    // exactly four. Another manager in the prefab needs another wildcard here.
    EXPECT_THAT(made, testing::ElementsAre(testing::_, testing::_, testing::_, testing::_, "SoundManager"));
}

TEST_F(LevelLoaderTest, ACameraLeftByARestartGoesAndTakesNoBackdropWithIt) {
    Object* restartCamera = Object::Create("RestartCamera");
    restartCamera->Add<Camera>();
    // A child of the camera, so it would be destroyed along with it unless it is detached first.
    const Ref backdrop = Object::Create("Backdrop", restartCamera)->Add<GradientTexture>();
    LevelCamera::TakeOver(*Scenes::Active());
    EXPECT_FALSE(World::FindByName("RestartCamera"));
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->GetObject()->Parent(), nullptr);
    // Lets some frames pass, since a destruction that is put off would not show in the checks
    // above.
    StepSeconds(0.3f);
    EXPECT_TRUE(backdrop);
}

TEST_F(LevelLoaderTest, TheLoadingCameraStaysAndIsFittedToAThinScreenOnlyOnce) {
    const Display thin({540, 1170});
    ChooseStage(1, 1, {"Yard", "YardAtDusk"});
    GameControl* control = Enter();
    ASSERT_TRUE(control);
    EXPECT_FALSE(Scenes::Find("LoadingScene"));
    EXPECT_EQ(Camera::Main()->GetObject()->Path(), "Main Camera");
    EXPECT_EQ(Camera::Main()->GetObject()->GetScene()->Name(), "DefaultLevelAddi");

    // Initialising again and moving on to the next level are two occasions on which the fitting
    // could be applied on top of itself; the size must stay the same through both.
    control->Initialize();
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize, 23.93f);
    std::shared_ptr<Transition> transition;
    ASSERT_TRUE(LevelSequence::Instance()->TransitionToNextLevel(false, 0.f, transition));
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize, 23.93f);
}

TEST_F(LevelLoaderTest, ARestartComesBackToTheStagesCurrentLevelWithoutItsTitle) {
    ChooseStage(1, 1, {"Yard", "YardAtDusk"});
    ASSERT_TRUE(Enter());
    EXPECT_LT(BlueBeeX(), 0.f);
    std::shared_ptr<Transition> transition;
    LevelSequence::Instance()->TransitionToNextLevel(true, 0.f, transition);

    RestartWorldLevelScript::RestartLevel();
    StepSeconds(1.5f);
    EXPECT_TRUE(GameControl::Instance()->GetCanDraw());
    // Bees of the level left behind, if they were still listed, would raise this count.
    EXPECT_EQ(GameControl::Instance()->bees.size(), 2u);
    EXPECT_GT(BlueBeeX(), 0.f);
    EXPECT_FALSE(PPrefWrapper::HasKey("RESTARTLEVEL"));
}

TEST_F(LevelLoaderTest, ARestartAtTheEndOfAStagePlaysItsCurrentLevelAgain) {
    ASSERT_TRUE(RestartWhileTheNextLevelComes(&RestartWorldLevelScript::RestartLevelAtEndStage));
    EXPECT_GT(BlueBeeX(), 0.f) << "the second level has its blue bee on the right";
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(LevelLoaderTest, ARestartAtTheEndOfAStageUncoversTheNextSceneInOneFade) {
    ASSERT_TRUE(RestartAsTheNextLevelPansIn(&RestartWorldLevelScript::RestartLevelAtEndStage));
    StepFrames();  // The frame at whose end the next scene comes.
    const Ref image = ScreenFade::Instance()->Get<Image>();
    std::vector<float> seen;  // The cover's alpha after each of the next scene's frames.
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames();
        // A disabled image draws nothing, so it counts as clear whatever alpha its colour still
        // holds.
        seen.push_back(image->IsEnabled() ? image->GetColor().a : 0.f);
    }

    EXPECT_EQ(seen.front(), 1.f);
    // Sorted from high to low means that the alpha never rises from one frame to the next.
    EXPECT_TRUE(std::ranges::is_sorted(seen, std::greater{})) << "nothing covers the screen again";
    const auto opaque = std::ranges::find_if(seen, [](float alpha) { return alpha < 1.f; });
    const auto clear = std::ranges::find(seen, 0.f);
    // Counts the frames from the first that is not opaque to the first that is clear. With frames
    // of 1/60 s, 42 of them would make 0.7 s.
    EXPECT_NEAR(float(clear - opaque) * kFrame, 0.7f, 0.05f);
}

TEST_F(LevelLoaderTest, ARestartFromTheWonOverlayPlaysTheLevelJustWonAgain) {
    ASSERT_TRUE(RestartWhileTheNextLevelComes(&RestartWorldLevelScript::RestartLevelAtEndLevel));
    EXPECT_LT(BlueBeeX(), 0.f);
}

TEST_F(LevelLoaderTest, ALevelReadInAdvanceMovesIntoPlace) {
    // Three levels give two transitions: one before LoadAllLevels is called and one after it.
    ChooseStage(1, 1, {"Yard", "YardAtDusk", "YardAtNight"});
    GameControl* control = Enter();
    ASSERT_TRUE(control);
    LevelSequence* sequence = LevelSequence::Instance();
    std::shared_ptr<Transition> transition;
    sequence->TransitionToNextLevel(false, 0.f, transition);
    // Read before any frame has passed: the camera is set 40 units down as the transition starts,
    // not in the course of it.
    EXPECT_EQ(Camera::Main()->GetTransform()->Position2D(), Vec2(0.f, -40.f));
    StepSeconds(4.2f);

    LevelLoader::Instance()->LoadAllLevels(sequence);
    sequence->TransitionToNextLevel(false, 0.f, transition);
    StepSeconds(4.2f);
    // More than one would mean that bees of the earlier levels stayed, or that the level read in
    // advance was built twice.
    ASSERT_EQ(World::FindAll<BeeScript>().size(), 1u);
    EXPECT_NEAR(control->GetBee("Blue")->GetTransform()->Position().y, -5.55f, 0.001f);
    EXPECT_EQ(Camera::Main()->GetTransform()->Position2D(), Vec2(0.f));
    // The third level is the last, so there is nothing left to go to.
    EXPECT_FALSE(sequence->TransitionToNextLevel(false, 0.f, transition));
}

TEST_F(LevelLoaderTest, ALevelFilePlaysByItselfAndCanBeReset) {
    SaveManager::SetLevelToLoadOverride("YardAtNight.json");
    GameControl* control = Enter("DefaultLevel");
    ASSERT_TRUE(control);
    const Ref first = control->GetBee("Blue");
    LevelLoader::Instance()->ResetLevel();
    EXPECT_FALSE(first);
    // A reset that added to the old count instead of starting afresh would give more than one.
    EXPECT_EQ(control->endPtCnt, 1);
    EXPECT_TRUE(control->GetBee("Blue"));
}

TEST(SceneManagerTest, TitlesNumberChapterAndLevel) {
    // The chapter and the level become Roman numerals, except that chapter 0 is written "S". A
    // name that is not of this form gets no header.
    EXPECT_EQ(SceneManager::TitleHeader("3-4"), "III - IV");
    EXPECT_EQ(SceneManager::TitleHeader("0-2"), "S - II");
    EXPECT_EQ(SceneManager::TitleHeader("Yard"), "");
}

}  // namespace
