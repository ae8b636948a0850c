/*
 * Tests the script that opens, lists and closes screens by key, and the question it answers for
 * the rest of the game: does anything else on screen take the input? A screen may pass itself to
 * that check so as not to be blocked by itself. The tests also cover which variant of a screen
 * suits the window and device, the older interface based on availability, and sliding a widget to
 * a place. They share one map scene and talk to the script through the reference taken once that
 * scene has settled.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Display.h"
#include "level/flow/ScreenFade.h"
#include "platform/Device.h"
#include "support/WidgetTest.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/WidescreenPlayingCanvasScript.h"
#include "ui/overlays/MidLevelCanvasScript.h"

namespace game {
namespace {

using namespace CanvasPrefabString;

class UIDisplay : public WidgetTest {
protected:
    UIDisplay() {
        Scenes::Open("MapMenu");
        StepFrames(2);
        display = UIDisplayScript::Instance();
    }

    Ref<UIDisplayScript> display;
};

TEST_F(UIDisplay, AKeyIsOpenAtMostOnceAndClosesAtOnce) {
    // A reference, unlike a plain pointer, turns false when its object is destroyed. That is how
    // the test sees that closing takes effect at once and not a frame later.
    const Ref<CanvasBase> first = display->Open(EXITMENUCANVAS);
    EXPECT_EQ(display->Open(EXITMENUCANVAS), nullptr);
    EXPECT_EQ(display->Open("NoSuchCanvas"), nullptr);
    display->AddExistingCanvas(first);
    display->Close(EXITMENUCANVAS);
    // Closing a key that is no longer open must do nothing, so callers need not check first.
    display->Close(EXITMENUCANVAS);
    EXPECT_FALSE(first);
    EXPECT_FALSE(display->CheckScreensActive());
    EXPECT_NE(display->Open(EXITMENUCANVAS), nullptr);
}

TEST_F(UIDisplay, TheLastListedTemplateWins) {
    // Both paths end in the same name, and the key is matched against that last part. With two
    // candidates the later entry is taken, so the order of this list carries meaning.
    display->uiList.UISet = {{"Elsewhere/WhiteVigCanvas"}, {"Prefabs/UI/WhiteVigCanvas"}};
    EXPECT_NE(display->Open<GenericCanvas>(WHITEVIGCANVAS), nullptr);
}

TEST_F(UIDisplay, OtherScreensAndFadesBlockInput) {
    display->OpenPlayingCanvas();
    EXPECT_FALSE(display->CheckScreensActive());
    const CanvasBase* drawer = display->Open(WIDESCREENSETTINGS);
    EXPECT_TRUE(display->CheckScreensActive());
    // The same state gives two answers: the drawer counts as a blocker for others but not when it
    // asks about itself. The playing canvas counts in neither case.
    EXPECT_FALSE(display->CheckScreensActive(drawer));
    display->Open(LANGUAGECANVAS);
    EXPECT_TRUE(display->CheckScreensActive(drawer));

    display->Close(LANGUAGECANVAS);
    // With the language screen closed, only the drawer is left and it is excluded, so a true
    // answer can come from the fade alone.
    ScreenFade::Instance()->FadeToBlack({}, 1.f);
    EXPECT_TRUE(display->CheckScreensActive(drawer));
}

TEST_F(UIDisplay, EachScreenBlocksOtherInputOrNotAsItSays) {
    // The flag is the expected answer with that screen alone open. Each is closed before the next,
    // as one blocker left behind would turn the false cases true.
    const std::pair<const char*, bool> screens[] = {{GAMEOVERCANVAS, true},
                                                    {NEWENDLEVELCANVAS, true},
                                                    {CREDITSCANVAS, true},
                                                    {CHAPTERCANVAS, false},
                                                    {STORYCANVAS, false},
                                                    {SWIPESELECTEDSTAGE, false},
                                                    {"WidescreenBlockerCanvas", false},
                                                    {WHITEVIGCANVAS, true}};
    for (const auto& [key, blocks] : screens) {
        CanvasBase* screen = display->Open(key);
        ASSERT_TRUE(screen) << key;
        EXPECT_EQ(display->CheckScreensActive(), blocks) << key;
        EXPECT_FALSE(display->CheckScreensActive(screen)) << key << " never blocks itself";
        display->Close(key);
        StepFrames();
    }
    const Ref prompt = Instantiate(Template{"Prefabs/Map/Hints"})->Get<CanvasBase>();
    ASSERT_TRUE(prompt);
    // The prompt comes from a map prefab and not from a key, so it has to be listed by hand before
    // the script knows about it. The playing canvas is listed a second time to show that this does
    // not make it a blocker.
    display->AddExistingCanvas(prompt);
    display->OpenPlayingCanvas();
    display->AddExistingCanvas(
        display->FindActiveCanvas(WIDESCREENPLAYINGCANVAS)->Get<WidescreenPlayingCanvasScript>());
    EXPECT_FALSE(display->CheckScreensActive()) << "neither the map's prompt nor the display blocks";
}

TEST_F(UIDisplay, TheHeadsUpDisplayIsFoundAndClosedAfterTheWindowTurns) {
    display->OpenPlayingCanvas();
    const Display upright({720, 1280});
    // The display was opened in a landscape window and the second call comes in an upright one. It
    // must keep the open display and not add the upright variant, and closing must still find it
    // although the window's shape now points to the other key.
    display->OpenPlayingCanvas();
    EXPECT_EQ(display->FindActiveCanvas(PLAYINGCANVAS), nullptr);
    EXPECT_NE(display->GetPlayingCanvasScript(), nullptr);
    display->ClosePlayingCanvas();
    EXPECT_EQ(display->GetPlayingCanvasScript(), nullptr);
}

TEST_F(UIDisplay, TheLevelSelectIsTheWalkingCanvasOnlyOnAnUprightPhone) {
    struct Case {
        platform::Device::Kind device;
        IVec2 window;
        const char* key;
    };
    // Two conditions must both hold for the walking canvas, a phone and an upright window. The
    // other three rows each break at least one of them and get the wide canvas.
    for (const auto& [device, window, key] :
         {Case{platform::Device::Kind::Phone, {720, 1280}, WALKINGLEVELSELECTCANVAS},
          Case{platform::Device::Kind::Phone, {1280, 720}, WIDESCREENLEVELSELECTCANVAS},
          Case{platform::Device::Kind::Desktop, {720, 1280}, WIDESCREENLEVELSELECTCANVAS},
          Case{platform::Device::Kind::Desktop, {1280, 720}, WIDESCREENLEVELSELECTCANVAS}}) {
        platform::Device::SetKind(device);
        const Display screen(window);
        display->OpenLevelSelectCanvas();
        EXPECT_NE(display->FindActiveCanvas(key), nullptr) << key << " " << window.x;
        EXPECT_NE(display->GetLevelSelectScript(), nullptr);
        // Neither variant counts as available, and there is nothing to find for the end of a stage.
        EXPECT_FALSE(display->GetAvailabilty(UIDisplayScript::UIElements::LEVELSELECT));
        EXPECT_FALSE(display->GetAvailabilty(UIDisplayScript::UIElements::WIDESCREENLEVELSELECT));
        // Closing takes no key, so it has to find whichever variant is open. The next row needs a
        // clear start, since it may expect the other one.
        display->CloseLevelSelectCanvas();
        EXPECT_EQ(display->FindActiveCanvas(key), nullptr);
        StepFrames();
    }
    EXPECT_EQ(display->GetUiElements(UIDisplayScript::UIElements::ENDSTAGE), nullptr);
}

TEST_F(UIDisplay, OnlyTheEndOfLevelOverlayIsOpenedByItsAvailabilityAndACanvasIsListedOnce) {
    using enum UIDisplayScript::UIElements;
    display->OpenPlayingCanvas();
    EXPECT_TRUE(display->GetAvailabilty(WIDESCREENPLAYING));
    EXPECT_FALSE(display->GetAvailabilty(ENDLEVEL));
    // Setting availability really opens the overlay, and it counts as a blocker from then on. The
    // settings further down ignore the same call, so they must be opened by key.
    display->SetAvailabilty(ENDLEVEL, true);
    EXPECT_TRUE(display->GetAvailabilty(ENDLEVEL));
    EXPECT_TRUE(display->CheckScreensActive()) << "the overlay takes all input";
    Image* background = Named("NewEndLevelCanvas")->FindBelow("Background")->Get<Image>();
    auto* overlay = display->GetUiElements(ENDLEVEL)->Get<MidLevelCanvasScript>();
    // A duration of zero has to apply within the call, as no frame is stepped before the check.
    overlay->SetBackgroundColour(Color{0.2f, 0.f, 0.f, 1.f}, 0.f);
    EXPECT_EQ(background->GetColor(), (Color{0.2f, 0.f, 0.f, 1.f}));
    overlay->SetBackgroundColour(Color{0.f, 0.f, 0.2f, 1.f}, 1.f);
    StepSeconds(0.5f);
    // Blue goes from 0 to 0.2 over one second, so an even blend would be near 0.1 halfway. The
    // wide range leaves room for easing but rules out both a jump to the end and no movement.
    EXPECT_THAT(background->GetColor().b, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.19f))) << "on its way";
    StepSeconds(0.6f);
    EXPECT_EQ(background->GetColor(), (Color{0.f, 0.f, 0.2f, 1.f}));
    display->SetAvailabilty(SETTINGS, true);
    EXPECT_FALSE(display->GetAvailabilty(SETTINGS));
    display->SetAvailabilty(ENDLEVEL, false);
    EXPECT_FALSE(display->GetAvailabilty(ENDLEVEL));

    CanvasBase* exit = display->Open(EXITMENUCANVAS);
    // The screen was listed when it opened, so this is a second listing of the same one. If both
    // were kept, a single close would leave an entry that blocks input for good.
    display->AddExistingCanvas(exit);
    display->Close(EXITMENUCANVAS);
    EXPECT_FALSE(display->CheckScreensActive()) << "one close undoes one listing, however often it was listed";
}

TEST_F(UIDisplay, AWidgetSlidesToTheMiddleOfTheScreenOrToAPlace) {
    Object* go = Named("Go");
    // The starting place is read before the first slide, because the way back needs it as its
    // target.
    const Vec2 corner = RectTransform::Of(go)->AnchoredPosition();
    std::vector<std::string> arrived;
    display->TweenMoveUiElementToFocus(go, {}, true, [&] { arrived.emplace_back("middle"); });
    // No duration is given here, and the default lies between the two checks: not yet arrived at
    // 0.3 s, arrived by 0.6 s. The callback must wait for the arrival.
    StepSeconds(0.3f);
    EXPECT_TRUE(arrived.empty());
    StepSeconds(0.3f);
    const Vec2 pivot = Canvas::Of(go)->WorldToScreen(go->GetTransform()->Position2D());
    // The target is the middle of a 1280 by 720 window. The widget's position is turned into
    // screen pixels first, since its anchored position is relative to its parent.
    EXPECT_LT(glm::distance(pivot, Vec2(640.f, 360.f)), 0.5f);
    display->TweenMoveUiElementToFocus(
        go, corner, false, [&] { arrived.emplace_back("back"); }, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(RectTransform::Of(go)->AnchoredPosition(), corner);
    EXPECT_THAT(arrived, testing::ElementsAre("middle", "back"));
}

}  // namespace
}  // namespace game
