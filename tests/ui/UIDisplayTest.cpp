#include "engine/window/Display.h"
#include "level/flow/ScreenFade.h"
#include "support/WidgetTest.h"
#include "ui/canvas/UIDisplayScript.h"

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
    const Ref<CanvasBase> first = display->Open(EXITMENUCANVAS);
    EXPECT_EQ(display->Open(EXITMENUCANVAS), nullptr);
    EXPECT_EQ(display->Open("NoSuchCanvas"), nullptr);
    display->AddExistingCanvas(first);
    display->Close(EXITMENUCANVAS);
    display->Close(EXITMENUCANVAS);
    EXPECT_FALSE(first);
    EXPECT_FALSE(display->CheckScreensActive());
    EXPECT_NE(display->Open(EXITMENUCANVAS), nullptr);
}

TEST_F(UIDisplay, TheLastListedTemplateWins) {
    display->uiList.UISet = {{"Elsewhere/WhiteVigCanvas"}, {"Prefabs/UI/WhiteVigCanvas"}};
    EXPECT_NE(display->Open<GenericCanvas>(WHITEVIGCANVAS), nullptr);
}

TEST_F(UIDisplay, OtherScreensAndFadesBlockInput) {
    display->OpenPlayingCanvas();
    EXPECT_FALSE(display->CheckScreensActive());
    const CanvasBase* drawer = display->Open(WIDESCREENSETTINGS);
    EXPECT_TRUE(display->CheckScreensActive());
    EXPECT_FALSE(display->CheckScreensActive(drawer));
    display->Open(LANGUAGECANVAS);
    EXPECT_TRUE(display->CheckScreensActive(drawer));

    display->Close(LANGUAGECANVAS);
    ScreenFade::Instance()->FadeToBlack({}, 1.f);
    EXPECT_TRUE(display->CheckScreensActive(drawer));
}

TEST_F(UIDisplay, TheHeadsUpDisplayIsFoundAndClosedAfterTheWindowTurns) {
    display->OpenPlayingCanvas();
    const Display upright({720, 1280});
    display->OpenPlayingCanvas();
    EXPECT_EQ(display->FindActiveCanvas(PLAYINGCANVAS), nullptr);
    EXPECT_NE(display->GetPlayingCanvasScript(), nullptr);
    display->ClosePlayingCanvas();
    EXPECT_EQ(display->GetPlayingCanvasScript(), nullptr);
}

}  // namespace
}  // namespace game
