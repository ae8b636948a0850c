/*
 * Opens the level selection in its several forms, as pages, circles, a walking menu and a swipe
 * menu, and acts on it through keys, drags, fingers and direct calls. Progress is stored through
 * SaveManager before the scene opens, as the doors are made to match it; time is then stepped
 * until the opening has settled. The checks read doors, camera, stored state and whether the map
 * takes input. That last one matters throughout, because whatever takes the input away for an
 * animation or a transition has to give it back.
 */
#include "core/config/ConfigTools.h"
#include "core/config/StagesManager.h"
#include "core/prefs/SaveManager.h"
#include "core/strings/InitTMP.h"
#include "core/strings/StringManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/Display.h"
#include "level/control/GameControl.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/circles/CircleSwipeController.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/map/ClickLevelSelect.h"
#include "levelselect/map/LevelScreenshotHolder.h"
#include "levelselect/overlays/LevelSelectStageIndicatorCanvas.h"
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"
#include "levelselect/scrolling/MenuLevelSelectController.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "levelselect/stories/StoryMenu.h"
#include "levelselect/stories/StoryMenuButton.h"
#include "levelselect/swipe/SwipeSelectedStageScript.h"
#include "levelselect/walking/WalkingLevelSelect.h"
#include "platform/services/GamesService.h"
#include "services/startup/Controller.h"
#include "support/WidgetTest.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

using enum BeeScript::Direction;

class MapTest : public WidgetTest {
protected:
    ~MapTest() override { Log::SetConsoleEnabled(_wasLogging); }

    // Wins the first levels of the list, counted from id 0, with one star each. The current stage
    // is the one after them but never beyond 40, so Win(11) gives 12 and Win(44) gives 40.
    static void Win(int levels) {
        for (int i = 0; i < levels; ++i) {
            const std::string name = ConfigTools::GetLevelList().GetLevelById(i, true)->BareName();
            SaveManager::SetLevelPlayed(name);
            SaveManager::SetLevelStars(name, 1);
        }
        SaveManager::SetCurrentStage(std::min(levels + 1, 40));
    }

    static void OpenMap(int focus = 0, std::string_view scene = "LevelSelectionCircle") {
        // The focus is stored first because the scene reads it while it opens.
        SaveManager::SetGotoLevelSelectionLevel(focus);
        Scenes::Open(scene);
        StepSeconds(2.2f);
    }

    // For doors that are known to be there. To ask whether one exists, use Named, which gives null
    // for a missing one.
    static LevelSelectDoorway& Door(std::string_view name) { return *Ref(Named(name))->Get<LevelSelectDoorway>(); }
    static Vec2 PlaceOf(std::string_view name) { return Ref(Named(name))->GetTransform()->Position2D(); }
    static MenuLevelSelectHorizontal& Pages() { return *Ref(ClickLevelSelect::CurrentChapterMenu()); }
    static bool MapTakesInput() { return WalkingLevelSelectCanvasScript::Instance()->IsMapTakingInput(); }

    // Gives an empty string where the door leads nowhere in that direction, so a missing link
    // fails a comparison instead of crashing.
    static std::string Neighbour(std::string_view door, BeeScript::Direction direction) {
        const MenuSelectable* next = Door(door).AdjacentSelectables[direction];
        return next ? next->GetObject()->Name() : "";
    }

private:
    // Read when the fixture is built and put back by its destructor, so that a case which changes
    // console logging does not affect the next.
    bool _wasLogging = Log::IsConsoleEnabled();
};

TEST_F(MapTest, AFreshGameHasOneDoorInTheMiddleOfItsPage) {
    OpenMap();
    EXPECT_EQ(World::FindAll<LevelSelectDoorway>().size(), 1u);
    // The door stands 3.2 units above the snap point of its page.
    EXPECT_LT(glm::distance(PlaceOf("Level1Door") - PlaceOf("WorldSnap1"), Vec2(0.f, 3.2f)), 0.001f);
    EXPECT_EQ(StagesManager::Instance()->masterStageList.size(), 40u);
    Pages().MoveToAdjacentPage(true, false, 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(PlaceOf("Chapter2Label"), PlaceOf("WorldSnap2"));
}

TEST_F(MapTest, WithoutSnappingThePagesGlideBySwipesLengthAndBackAgain) {
    Win(20);
    OpenMap();
    const float start = MenuCamera::Position().x;
    // The first argument asks for snapping to a page and the second for going back instead of on.
    // The wait afterwards is twice the 0.1 s that the move takes.
    Pages().MoveToAdjacentPage(false, false, 0.1f);
    StepSeconds(0.2f);
    const float moved = MenuCamera::Position().x;
    EXPECT_GT(moved, start);
    EXPECT_NE(moved, PlaceOf("WorldSnap2").x) << "to no page in particular";
    Pages().MoveToAdjacentPage(false, true, 0.1f);
    StepSeconds(0.2f);
    EXPECT_NEAR(MenuCamera::Position().x, start, 1e-3f);
}

TEST_F(MapTest, DoorsShowWhatIsNewWonAndStarred) {
    Win(11);
    // Takes the star from the second level again, which leaves it won but not starred.
    SaveManager::SetLevelStars("1-2", 0);
    OpenMap();
    const auto look = [](std::string_view name) {
        return Door(name).BaseSprite()->GetSprite()->Name() + " " + Door(name).LevelNumber()->Typeset().plain;
    };
    EXPECT_EQ(look("Level10Door"), "Starred X");
    EXPECT_EQ(look("Level2Door"), "Won II");
    // Numbers start again in each chapter of ten, so the twelfth door reads II.
    EXPECT_EQ(look("Level12Door"), "New II");
    // Nine of the chapter's ten levels have a star, as 1-2 lost its own. One short is enough to
    // keep the secret door shut.
    EXPECT_EQ(look("Level1DoorSecret"), "Secret 9/10");
    EXPECT_FALSE(Door("Level1DoorSecret").IsEnabled);
    EXPECT_EQ(Neighbour("Level10Door", RIGHT), "Level11Door");
    // The doors end with the current stage, here the twelfth.
    EXPECT_EQ(Named("Level13Door"), nullptr);
}

TEST_F(MapTest, ADoorCanLookLockedBeEmphasisedAndGiveAStar) {
    Win(3);
    OpenMap();
    LevelSelectDoorway& door = Door("Level2Door");
    door.ShowLockedIndicator();
    EXPECT_EQ(door.BaseSprite()->GetSprite()->Name(), "Locked");
    EXPECT_EQ(door.LevelNumber()->GetColor(), Color::Black());

    const Transform* base = Ref(Named("Level2Door"))->FindBelow("LevelBase")->GetTransform();
    const float scale = base->LocalScale().x;
    door.EmphasiseLevelButton();
    StepSeconds(0.2f);
    // The emphasis is a pulse: clearly larger after 0.2 s, and back at exactly the old scale one
    // second later.
    EXPECT_GT(base->LocalScale().x, scale * 1.1f);
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(base->LocalScale().x, scale);

    const Ref star = door.CreateStar();
    EXPECT_EQ(star->Name(), "Star");
    EXPECT_EQ(star->Get<SpriteRenderer>()->GetSprite()->Name(), "SmallCrystal_Yellow");
}

/// The snap points of a scroller, and its lookup of the nearest.
struct Snaps {
    std::vector<Ref<Transform>> points;
    std::function<Transform*(Vec3, int&)> closest;
};

TEST_F(MapTest, EachScrollerFindsItsNearestSnapAndTheFirstOfTwoAsNearAsEachOther) {
    Win(20);
    // Each finder is called only after its scene has been opened, because it takes hold of the
    // scroller that lives there.
    const std::vector<std::pair<const char*, std::function<Snaps()>>> scrollers{
        {"LevelSelectionCircle",
         [] {
             MenuLevelSelectHorizontal* s = ClickLevelSelect::CurrentChapterMenu();
             // An empty result makes the size check in the loop fail for this scene, instead of a
             // null pointer being used.
             if (!s) return Snaps{};
             return Snaps{s->CameraSnapPositions(), [s](Vec3 p, int& i) { return s->GetClosestSnap(p, i); }};
         }},
        {"WalkingMenu",
         [] {
             auto s = MenuLevelSelectController::Instance();
             return Snaps{s->CameraSnapPositions, [s](Vec3 p, int& i) { return s->GetClosestSnap(p, i); }};
         }},
        {"CircleMenu", [] {
             // Its circles turn without snap points of their own; a designer may still give it some.
             auto s = CircleSwipeController::Instance();
             for (const float x : {-30.f, 30.f}) {
                 Object* snap = Object::Create("Snap");
                 snap->GetTransform()->SetPosition(Vec2(x, 5.f));
                 s->CameraSnapPositions.emplace_back(snap->GetTransform());
             }
             return Snaps{s->CameraSnapPositions, [s](Vec3 p, int& i) { return s->GetClosestSnap(p, i); }};
         }}};
    for (const auto& [scene, find] : scrollers) {
        OpenMap(0, scene);
        const Snaps snaps = find();
        ASSERT_GE(snaps.points.size(), 2u) << scene;
        const Vec3 first = snaps.points[0]->Position(), second = snaps.points[1]->Position();
        int index = -1;
        // A point slightly off the second snap must still find it; one halfway between the two
        // must give the first.
        EXPECT_EQ(snaps.closest(second + Vec3(0.1f), index), snaps.points[1].Get()) << scene;
        EXPECT_EQ(index, 1);
        EXPECT_EQ(snaps.closest((first + second) / 2.f, index), snaps.points[0].Get()) << scene;
        EXPECT_EQ(index, 0);
    }
}

TEST_F(MapTest, TheWalkingScrollerJumpsToAWorldByNumberAndStepsTowardsADrag) {
    Win(20);
    OpenMap(0, "WalkingMenu");
    auto scroller = MenuLevelSelectController::Instance();
    // Worlds are counted from 0 here, so 2 means World3 and 9 would be the tenth.
    scroller->SetCameraPosition(2);
    StepSeconds(0.7f);
    EXPECT_EQ(MenuCamera::Position(), PlaceOf("World3"));
    scroller->SetCameraPosition(9);
    StepSeconds(0.7f);
    EXPECT_EQ(MenuCamera::Position(), PlaceOf("World3")) << "there is no tenth world";

    scroller->IsEnabled = false;  // It only follows the drag that it is told of.
    Hands().ReportMouseButton(MouseButton::Left, true, {640, 400});
    StepFrames();
    scroller->IsMoving = true;
    Hands().ReportMouseMove({640, 300});
    StepFrames();
    // Without a number, the target follows from the drag, here 100 pixels straight up or down, and
    // the scroller must leave World3.
    scroller->SetCameraPosition();
    StepSeconds(1.f);
    Hands().ReportMouseButton(MouseButton::Left, false, {640, 300});
    StepFrames();
    EXPECT_FALSE(scroller->IsMoving);
    EXPECT_NE(MenuCamera::Position(), PlaceOf("World3"));
}

/// A games service whose sign-in answers only when told to.
class SlowSignIn : public platform::GamesService {
public:
    // `pending` belongs to the caller and must outlive this service.
    explicit SlowSignIn(Answer& pending) : _pending(pending) {}
    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(Answer answer) override {
        // The state is set before the answer goes out, so that whoever is told can already ask
        // IsAuthenticated. The stored function holds `this` and may be called only while the
        // service is installed.
        _pending = [this, answer](bool success) { answer(_signedIn = success); };
    }
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) override { answer({}); }
    void ReportProgress(const std::string&, double, Answer answer) override { answer(true); }
    void ReportScore(const std::string&, std::int64_t, Answer answer) override { answer(true); }

private:
    Answer& _pending;
    bool _signedIn = false;
};

TEST_F(MapTest, TheAchievementsButtonAppearsInAnOpenDrawerWhenTheSignInSucceeds) {
    platform::GamesService::Answer signIn;
    platform::GamesService::Install(std::make_unique<SlowSignIn>(signIn));
    OpenMap(0);
    // The drawer is opened before the sign-in is answered, so the button has to appear in it
    // without its being opened again.
    UIDisplayScript::Instance()->Open(CanvasPrefabString::WIDESCREENLEVELSELECTSETTINGSCANVAS);
    StepSeconds(0.6f);
    EXPECT_FALSE(Named("AchievementsButton")->IsActive());
    ASSERT_TRUE(signIn);
    signIn(true);
    EXPECT_TRUE(Named("AchievementsButton")->IsActive());
    // Removes the service while `signIn`, to which it holds a reference, still exists.
    platform::GamesService::Install(nullptr);
}

TEST_F(MapTest, InPointsModeAStagesPanelAwardsTheTrophiesItsBestScoreEarned) {
    // This is static and would carry over into later cases, so the end of this one switches it
    // off.
    GameControl::PointsMode = true;
    OpenMap(0, "SwipeMenu");
    const auto& stage = StagesManager::Instance()->masterStageList.at(0);
    const std::string last = stage.levelSequence.back()._levelName;
    // Scores are stored under the level's name without its ending, and here for the last level of
    // the stage. The score is exactly the three-star threshold, which must be enough for gold.
    SaveManager::SaveLevelHighScore(last.substr(0, last.rfind(".json")), stage.threeStarPts);
    auto* panel = UIDisplayScript::Instance()->Open<SwipeSelectedStageScript>(CanvasPrefabString::SWIPESELECTEDSTAGE);
    ASSERT_TRUE(panel);
    panel->PreTransitionStartCanvas(1, 1, "");
    panel->StartCanvas();
    const auto trophy = [](std::string_view name) { return Named(name)->Get<Image>()->GetSprite()->Name(); };
    EXPECT_EQ(trophy("Bronze"), "Honey");
    // The panel fills its bar over time, and the gold trophy changes only on the way.
    EXPECT_NE(trophy("Gold"), "Starred") << "not before the bar has filled";
    StepSeconds(4.f);
    EXPECT_EQ(trophy("Silver"), "New");
    EXPECT_EQ(trophy("Gold"), "Starred");
    GameControl::PointsMode = false;
}

TEST_F(MapTest, AStagesPanelCanShowASingleLevelOutsideTheStageList) {
    Win(1);
    OpenMap(0, "SwipeMenu");
    auto* panel = UIDisplayScript::Instance()->Open<SwipeSelectedStageScript>(CanvasPrefabString::SWIPESELECTEDSTAGE);
    ASSERT_TRUE(panel);
    // This overload takes a title and a level's name instead of chapter and stage numbers.
    panel->PreTransitionStartCanvas("The Yard", "1-1", "");
    EXPECT_EQ(Named("StageName")->Get<Text>()->GetText(), "The Yard");
    EXPECT_FALSE(Named("ThemeIcon")->Get<Image>()->IsEnabled());
    EXPECT_FALSE(Named("Gold")->IsActive()) << "crystals, not trophies, outside points mode";
}

TEST_F(MapTest, PinchingTheCircleZoomsOutAndOnceZoomingIsPreventedATapNoLongerZoomsIn) {
    Win(1);
    OpenMap(0, "CircleMenu");
    StepSeconds(1.f);
    Camera& camera = MenuCamera::Get();
    const float page = camera.OrthographicSize;
    // The fingers start 400 pixels apart and each moves 160 inwards in steps of 8, which leaves
    // them 80 apart. Many small steps let the camera be seen following before the fingers are
    // lifted.
    Hands().ReportFingerDown(1, {440, 360});
    Hands().ReportFingerDown(2, {840, 360});
    StepFrames();
    for (int step = 1; step <= 20; ++step) {
        Hands().ReportFingerMove(1, {440.f + 8.f * step, 360.f});
        Hands().ReportFingerMove(2, {840.f - 8.f * step, 360.f});
        StepFrames();
    }
    EXPECT_GT(camera.OrthographicSize, page) << "the camera follows the fingers out";
    Hands().ReportFingerUp(1, {600, 360});
    Hands().ReportFingerUp(2, {680, 360});
    StepSeconds(1.f);
    // Letting go settles the zoom on the whole circle exactly, wherever the fingers had brought
    // it.
    EXPECT_FLOAT_EQ(camera.OrthographicSize, MenuCamera::kWholeCircle);

    LevelSelectStageIndicatorCanvas::Instance()->PreventZoom();
    // Without the call before it, this tap would zoom in on the page.
    Click("Level1Door");
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize, MenuCamera::kWholeCircle);
}

TEST_F(MapTest, OpenSecretDoorsJoinTheKeyboardsRound) {
    // Goes past the forty stages of the list, to ids 40 to 43 as well, so that secret doors are
    // open.
    Win(44);
    OpenMap(39);
    const struct {
        const char* from;
        BeeScript::Direction direction;
        const char* to;
    } links[] = {
        {"Level1Door", DOWN, "Level4Door"},
        {"Level3Door", DOWN, "Level5Door"},
        {"Level9Door", DOWN, "Level1DoorSecret"},
        {"Level1DoorSecret", RIGHT, "Level11Door"},
        {"Level11Door", UP, "Level1DoorSecret"},
        {"Level40Door", DOWN, "Level5DoorSecret"},
        {"Level40Door", RIGHT, "Level4DoorSecret"},
        {"Level4DoorSecret", UP, "Level39Door"},
        {"Level5DoorSecret", LEFT, "Level4DoorSecret"},
    };
    for (const auto& [from, direction, to] : links) EXPECT_EQ(Neighbour(from, direction), to) << from;
    // The doors' places must agree with the link to the left from the fifth to the fourth.
    EXPECT_LT(PlaceOf("Level4DoorSecret").x, PlaceOf("Level5DoorSecret").x);
    EXPECT_NE(Named("SecretLine3to4"), nullptr);
}

TEST_F(MapTest, ADoorPressedFromCodeEntersItsStageAsATapWould) {
    Win(3);
    OpenMap();
    StepSeconds(1.f);
    Door("Level2Door").ManualPress();
    StepSeconds(6.f);
    EXPECT_EQ(SaveManager::GetCurrentPlayingStage(), 2);
    ASSERT_NE(LevelSequence::Instance(), nullptr);
    // Levels in a sequence count from 0, and stage 2 begins with the file of level 1-2.
    EXPECT_EQ(LevelSequence::Instance()->GetLevel(0)->_levelName, "1-2.json");
    // After six seconds the load may be still under way or already done; either shows that the
    // stage was entered.
    EXPECT_TRUE(Scenes::Find("LoadingScene") || Scenes::Find("DefaultLevelAddi"));
}

TEST_F(MapTest, ASecretDoorHandsOverItsLevelAndNoSequence) {
    Win(10);
    OpenMap();
    Door("Level1DoorSecret").FadeToSelectedStageCanvas();
    EXPECT_EQ(SaveManager::GetLevelToLoadOverride(), "0-1");
    // Secret levels are numbered on from the forty stages, so the first of them is 41.
    EXPECT_EQ(SaveManager::GetCurrentPlayingStage(), 41);
    EXPECT_EQ(LevelSequence::Instance(), nullptr);
}

TEST_F(MapTest, ARefusedDoorGivesTheMapBack) {
    OpenMap();
    // Sends the door to a level that cannot be found, so the refusal comes after the press has
    // been accepted. Pages and input must then be given back, or the map would stay dead.
    Door("Level1Door").LevelOverride = "no-such-level";
    Press(Key::Return);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[LSD] Level not found in build"));
    EXPECT_TRUE(Pages().IsEnabled);
    EXPECT_TRUE(MapTakesInput());
}

TEST_F(MapTest, OnlyALongEnoughSwipeTurnsThePage) {
    OpenMap();
    // 60 pixels are too few and the page springs back; the 400 pixels of the second drag turn it.
    Drag({700.f, 200.f}, {640.f, 200.f});
    StepSeconds(0.6f);
    EXPECT_EQ(MenuCamera::Position(), PlaceOf("WorldSnap1"));
    Drag({900.f, 200.f}, {500.f, 200.f});
    StepSeconds(0.6f);
    EXPECT_EQ(MenuCamera::Position(), PlaceOf("WorldSnap2"));
    // The page shown reads 0 and the others 1. The fourth page also reads 1, though it is two
    // pages away, so this is not a count of pages.
    EXPECT_THAT(Pages().DistanceToSnap, testing::ElementsAre(1.f, 0.f, 1.f, 1.f));

    // The focus stayed behind, on a door that cannot be seen.
    Press(Key::Return);
    // Return must not enter the door that is out of sight, and the arrow key must still turn the
    // page back.
    EXPECT_TRUE(MapTakesInput());
    Press(Key::LeftArrow);
    EXPECT_EQ(Pages().CurrentSnapPosition(), 0);
}

TEST_F(MapTest, AStoredStoryOpensTheStripThere) {
    Win(3);
    SaveManager::SetStoryPlayed("Story7");
    SaveManager::SetGotoStorySelection(2);
    OpenMap();
    EXPECT_EQ(MenuCamera::Position(), PlaceOf("StoryButton_2"));
    // Below zero means that no story is stored: opening the strip uses the request up, so the next
    // visit shows the map.
    EXPECT_LT(SaveManager::GetGotoStorySelectionIndex(), 0);
    std::string unlocked;
    // One letter for each button in the order in which they are found, so a failure shows which of
    // them differ.
    for (const auto* story : World::FindAll<StoryMenuButton>()) unlocked += story->IsEnabled() ? "y" : "-";
    EXPECT_EQ(unlocked, "yy--y--");
}

TEST_F(MapTest, StorySelectionWithoutAStripComesBackToTheMap) {
    OpenMap();
    // Takes the strip away before it is asked for. The way there must then turn round by itself,
    // with the cover clear again at the end.
    World::Find<StoryMenu>()->GetObject()->DestroyNow();
    WalkingLevelSelectCanvasScript::Instance()->EnterStorySelection(false, 0);
    StepSeconds(1.6f);
    EXPECT_TRUE(MapTakesInput());
    EXPECT_TRUE(Pages().IsEnabled);
    EXPECT_EQ(ScreenFade::Instance()->Get<Graphic>()->GetColor().a, 0.f);
}

TEST_F(MapTest, CircleOperationsDoNothingWithoutCirclesOrItems) {
    Win(3);
    OpenMap();
    auto* swipe = Spawn<CircleSwipeController>();
    auto controller = ClickLevelSelect::Instance();
    // Runs everything twice, first with no circle at all and then with one that has no items. The
    // cast gives the null pointer the same type as the other entry, which the braced list needs.
    for (CircularLevelSelect* circle : {static_cast<CircularLevelSelect*>(nullptr), Spawn<CircularLevelSelect>()}) {
        swipe->SetCurrentCircularSelector(circle);
        controller->WorldCameraCircleSelects = {circle};
        swipe->MoveToAdjacentItem(true, true);
        swipe->SetSlowRelease(true);
        swipe->OnPressEnter();
        // Gives the showcase a level to show; otherwise it could return before it reaches for a
        // circle.
        SaveManager::SetNewlyUnlocked(3);
        controller->ShowcaseUnlockedLevels();
        controller->DoCircleChapterTransition(1, 0);
        EXPECT_FALSE(controller->MakeCrystalExplodeAnimation(1));
        LevelSelectStageIndicatorCanvas::Instance()->UpdateIndicators();
        LevelSelectStageIndicatorCanvas::Instance()->ZoomOut();
        EXPECT_TRUE(MapTakesInput());
    }
}

TEST_F(MapTest, TheCircleShowcaseZoomsOutOfAScreenshotAndHandsOverAtAChaptersEnd) {
    Win(20);
    OpenMap(0, "CircleMenu");
    SaveManager::SetNewlyUnlocked(20);
    // Held as a Ref because the showcase is expected to destroy the holder, which then reads as
    // null.
    const Ref holder = Spawn<LevelScreenshotHolder>();
    ClickLevelSelect::Instance()->ShowcaseUnlockedLevels();
    // The camera must be inside the door as soon as the call returns; a frame drawn before that
    // would show the map first.
    EXPECT_EQ(MenuCamera::Get().OrthographicSize, MenuCamera::kInsideDoor);
    StepSeconds(6.f);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(MenuCamera::Get().OrthographicSize, MenuCamera::kPage);
    EXPECT_EQ(CircleSwipeController::CurrentCircle()->GetObject()->Name(), "CircleSelectionStage2");
    EXPECT_EQ(CircleSwipeController::CurrentCircle()->CurrentSelectedIndex, 8);
}

TEST_F(MapTest, TheCircleShowcaseOfALevelWithinAChapterGoesOnIntoThatLevel) {
    // Level 13 lies in the middle of its chapter, unlike 20 in the case above, so the way goes on
    // into a level instead of resting on the map.
    Win(13);
    OpenMap(0, "CircleMenu");
    SaveManager::SetNewlyUnlocked(13);
    Spawn<LevelScreenshotHolder>();
    ClickLevelSelect::Instance()->ShowcaseUnlockedLevels();
    float waited = 0.f;
    // Stops on the first frame that has the loading scene, and gives up after 12 s so that a
    // failure does not hang the run.
    while (waited < 12.f && !Scenes::Find("LoadingScene")) {
        StepFrames();
        waited += kFrame;
    }
    EXPECT_NE(Scenes::Find("LoadingScene"), nullptr);
    // A jump straight into the level would also reach the loading scene, but much sooner.
    EXPECT_GT(waited, 3.f) << "after the showcase, the zoom into the next door";
}

TEST_F(MapTest, TheWalkingMenuShowcasesAndThenRestsAtTheWorldPlayedLast) {
    Win(13);
    SaveManager::SetCurrentPlayingStage(13);
    SaveManager::SetNewlyUnlocked(13);
    OpenMap(13, "WalkingMenu");
    // Input stays off while the showcase runs and comes back when it has ended.
    EXPECT_FALSE(MapTakesInput());
    StepSeconds(2.5f);
    EXPECT_TRUE(MapTakesInput());
    EXPECT_EQ(MenuCamera::Position(), PlaceOf("World2"));
    // Once shown, the unlocked levels are forgotten, or the next visit would show them again.
    EXPECT_FALSE(SaveManager::GetNewlyUnlockedLevels());

    // Reads how far the colour has risen in a world's ground: 1 when the world is finished, below
    // 0 when it is not begun. With 13 levels won, the second world has 3 of its 10 and lies in
    // between.
    const auto colouredShare = [](std::string_view world) {
        return Named(world)->FindBelow("Ground")->Get<SpriteRenderer>()->OwnMaterial()->GetFloat("_YOffset");
    };
    EXPECT_EQ(colouredShare("World1"), 1.f);
    EXPECT_THAT(colouredShare("World2"), testing::AllOf(testing::Gt(0.f), testing::Lt(1.f)));
    EXPECT_LT(colouredShare("World3"), 0.f);
}

TEST_F(MapTest, EveryLabelOfTheStartTheTitleAndTheMapFitsInEveryLanguage) {
    // Only the table's strings: a door's numbers are the same in every language.
    const auto fits = [](const std::string& where) {
        int checked = 0;
        for (int language = 0; language < Language::TOTAL; ++language) {
            StringManager::Instance()->ChangeLanguage(language);
            StepFrames();
            for (const Text* text : World::FindAll<Text>()) {
                const bool shown = text->IsEnabled() && text->GetObject()->IsActiveInScene();
                // Hidden texts are passed over, as are those without InitTMP, which do not take
                // their words from the table.
                if (!shown || !text->Get<InitTMP>()) continue;
                const TextLayout& layout = text->Typeset();
                EXPECT_FALSE(layout.overflows) << where << ": " << text->GetText();
                EXPECT_EQ(layout.missingGlyphs, 0) << where << ": " << text->GetText();
                ++checked;
            }
        }
        // Back to English, so that the screens opened next start from the same language each time.
        StringManager::Instance()->ChangeLanguage(Language::ENGLISH);
        // Whole-number division gives the labels for each language, so the minimums below count
        // labels on one screen, not checks. It also keeps the case from passing on a screen where
        // nothing was found.
        return checked / Language::TOTAL;
    };
    Win(40);
    for (const IVec2 size : {IVec2(1280, 720), IVec2(720, 1280)}) {
        // Lives for one turn of the loop, so each shape of window covers all the screens opened in
        // it.
        const Display window{size};
        const std::string screen = fmt::format(" at {}x{}", size.x, size.y);
        OpenMap(0, "StartUp");
        EXPECT_GE(fits("the loading view" + screen), 1);
        World::Find<KestrelDemo::Controller>()->DisplayView(KestrelDemo::ViewIds::UpdateGame);
        EXPECT_GE(fits("the update view" + screen), 2);
        // With no level stored, the scene opens on its title; OpenMap stores one, which brings up
        // the map instead.
        SaveManager::ClearGotoLevelSelectionLevel();
        Scenes::Open("LevelSelectionCircle");
        StepSeconds(2.2f);
        EXPECT_GE(fits("the title" + screen), 1);
        OpenMap();
        EXPECT_GE(fits("the map" + screen), 5);
    }
}

}  // namespace
}  // namespace game
