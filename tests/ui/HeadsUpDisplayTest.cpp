/*
 * Drives the in-game display through whole scenes: a test opens a scene and the playing canvas,
 * sends keys, clicks or direct calls, steps simulated time and reads back colours, scales and the
 * clock. Screens are reached through singletons and objects by name, so the scene and any extra
 * prefab must be in place before a lookup. Waits are chosen to land inside or just past an
 * animation, which ties them to its length.
 */
#include "engine/render/effects/SpriteEffects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "support/WidgetTest.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/BlancBarScript.h"
#include "ui/hud/CrystalIndicator.h"
#include "ui/hud/EfficiencyCanvasScript.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game {
namespace {

class HeadsUpDisplay : public WidgetTest {
protected:
    // The frames before and after opening the canvas let the scene's objects, and then the
    // canvas's own, run their first updates before a test looks at them.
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
    // The delegate belongs to the class, not to one canvas, so this subscription outlives the
    // display that the pause closes. The single press counted at the end comes from the display
    // opened after it.
    PlayingCanvasScript::OnClickPlayButtonDel.Subscribe(GameControl::Instance().Get(), [&](bool) { ++presses; });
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
    // The second call comes 1.9 s into a 2 s message. If the first timer kept running, the text
    // would go at 2.0 s, yet it must still be opaque at 3.8 s.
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
    // The reset pass runs first, so the second pass also shows that an interrupted growth does not
    // stop the next crystal from reaching its full scale of 1.1.
    for (const bool reset : {true, false}) {
        CrystalIndicator::Instance()->AddNormalCrystal();
        StepSeconds(0.2f);
        if (reset) CrystalIndicator::Instance()->Reset();
        StepSeconds(1.f);
        EXPECT_FLOAT_EQ(Named("Crystal")->GetTransform()->LocalScale().x, reset ? 0.f : 1.1f);
    }
}

TEST_F(HeadsUpDisplay, AnEfficientPathFillsTheDistanceCrystalAndPingsIt) {
    Enter("MapMenu");
    Instantiate(Template{"Prefabs/UI/CrystalIndicator"});
    StepFrames();
    auto* clip = Named("DistanceFill")->Get<ClippingEffect>();
    // Clipping runs backwards: 1 hides the fill and 0 shows all of it. Starting from 1 gives the
    // fill a distance to cover, part way at 0.35 s and done by 0.75 s.
    clip->ClipAmount = 1.f;
    CrystalIndicator::Instance()->FillDistanceCrystal();
    StepSeconds(0.35f);
    EXPECT_THAT(clip->ClipAmount, testing::AllOf(testing::Gt(0.f), testing::Lt(1.f)));
    StepSeconds(0.4f);
    EXPECT_EQ(clip->ClipAmount, 0.f);

    CrystalIndicator::Instance()->CreateIndicatorPing();
    const Object* ping = Named("CrystalIndicator")->FindChild("Ping");
    ASSERT_TRUE(ping);
    EXPECT_LT(glm::distance(ping->GetTransform()->Position(), Named("Distance")->GetTransform()->Position()), 1e-3f);
}

TEST_F(HeadsUpDisplay, TheEfficiencyCrystalShowsAndHidesItsFillAndOutlineTogether) {
    Enter("MapMenu");
    Instantiate(Template{"Prefabs/UI/EfficiencyCrystalCanvas"});
    StepFrames();
    auto* screen = World::Find<EfficiencyCanvasScript>();
    const Image* fill = Named("Fill")->Get<Image>();
    const Image* outline = Named("Outline")->Get<Image>();
    EXPECT_EQ(fill->GetColor().a, 0.f);
    screen->Show();
    StepSeconds(0.6f);
    EXPECT_EQ(fill->GetColor().a, 1.f);
    EXPECT_EQ(outline->GetColor().a, 1.f);
    screen->Hide();
    StepSeconds(0.25f);
    screen->Show();
    // No frame passes between Show and this check, so the jump to clear has to happen inside the
    // call itself. The fade in then starts from zero.
    EXPECT_EQ(fill->GetColor().a, 0.f) << "changing its mind halfway finishes the fade out first";
    StepSeconds(0.6f);
    EXPECT_EQ(outline->GetColor().a, 1.f);
    screen->Hide();
    StepSeconds(0.6f);
    EXPECT_EQ(fill->GetColor().a, 0.f);
    EXPECT_EQ(outline->GetColor().a, 0.f);
}

TEST_F(HeadsUpDisplay, TheBlancBarGlowsAtHalfOrLess) {
    Enter("Gauges");
    const Image* bar = World::Find<BlancBarScript>()->Get<Image>();
    // 0.5 is the limit itself and must glow, which here means a colour other than white; 0.51 is
    // just above it and must stay white.
    for (const float fraction : {0.5f, 0.51f}) {
        GameControl::Instance()->fractionBlanc = fraction;
        StepFrames(5);
        EXPECT_EQ(bar->GetColor() == Color::White(), fraction > 0.5f);
        EXPECT_FLOAT_EQ(bar->SharedMaterial()->GetFloat("_MainThreshold"), fraction);
    }
}

}  // namespace
}  // namespace game
