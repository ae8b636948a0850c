#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "support/WidgetTest.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/BlancBarScript.h"
#include "ui/hud/CrystalIndicator.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game {
namespace {

class HeadsUpDisplay : public WidgetTest {
protected:
    static void Enter(std::string_view scene) {
        Scenes::Open(scene);
        StepFrames(2);
        UIDisplayScript::Instance()->OpenPlayingCanvas();
        StepFrames(2);
    }
};

TEST_F(HeadsUpDisplay, PauseWaitsForTheEndOfAWinAndTheDisplayReturnsAfterIt) {
    Enter("MapMenu");
    GameControl::Instance()->IsWinning = true;
    Press(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1.f);

    int presses = 0;
    PlayingCanvasScript::OnClickPlayButtonDel.Subscribe(GameControl::Instance(), [&](bool) { ++presses; });
    GameControl::Instance()->IsWinning = false;
    Press(Key::Escape);
    StepSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_EQ(UIDisplayScript::Instance()->GetPlayingCanvasScript(), nullptr);

    Press(Key::Escape);
    StepSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 1.f);
    Click("PlayButton");
    EXPECT_EQ(presses, 1);
}

TEST_F(HeadsUpDisplay, PromptsFollowTheDevice) {
    Enter("MapMenu");
    Hands().ReportPadButton(PadButton::Y, true, InputDevice::PlayStationPad);
    StepFrames(2);
    Hands().ReleasePad();
    EXPECT_TRUE(Named("PlayStationPad")->IsActive());
    EXPECT_FALSE(Named("Keyboard")->IsActive());
    Press(Key::Tab);
    EXPECT_TRUE(Named("Keyboard")->IsActive());
}

TEST_F(HeadsUpDisplay, ARepeatedWarningGetsItsFullTime) {
    Enter("MapMenu");
    auto* display = UIDisplayScript::Instance()->GetPlayingCanvasScript();
    for (int i = 0; i < 2; ++i) {
        display->DisplayText("Too long", 2.f, -1, -1.f, qm_string::PathIsTooLongWarning);
        StepSeconds(1.9f);
        EXPECT_EQ(Named("Alert")->Get<Text>()->GetColor().a, 1.f);
    }
    StepSeconds(0.7f);
    EXPECT_FALSE(Named("Alert")->Get<Text>()->IsVisible());
}

TEST_F(HeadsUpDisplay, AResetWhileTheCrystalGrowsLeavesItUncollected) {
    Enter("MapMenu");
    Instantiate(Template{"Prefabs/UI/CrystalIndicator"});
    for (const bool reset : {true, false}) {
        CrystalIndicator::Instance()->AddNormalCrystal();
        StepSeconds(0.2f);
        if (reset) CrystalIndicator::Instance()->Reset();
        StepSeconds(1.f);
        EXPECT_FLOAT_EQ(Named("Crystal")->GetTransform()->LocalScale().x, reset ? 0.f : 1.1f);
    }
}

TEST_F(HeadsUpDisplay, TheBlancBarGlowsAtHalfOrLess) {
    Enter("Gauges");
    const Image* bar = World::Find<BlancBarScript>()->Get<Image>();
    for (const float fraction : {0.5f, 0.51f}) {
        GameControl::Instance()->fractionBlanc = fraction;
        StepFrames(5);
        EXPECT_EQ(bar->GetColor() == Color::White(), fraction > 0.5f);
        EXPECT_FLOAT_EQ(bar->SharedMaterial()->GetFloat("_MainThreshold"), fraction);
    }
}

}  // namespace
}  // namespace game
