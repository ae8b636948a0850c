/*
 * Presses a two-version button with a simulated mouse and checks its sprite, its sunken position
 * and the action it takes. MusicSwitch records the actions by overriding the base class's two
 * hooks, and the scene PushButtonBench supplies the button and its face. The actions alternate
 * with the version, so the order of presses decides what each one does.
 */
#include "ui/blocks/ButtonSwappingSpriteScript.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WidgetTest.h"

namespace game {

/// The push button's two actions, counted.
class MusicSwitch : public ButtonSwappingSpriteScript {
public:
    static void Describe(Fields<MusicSwitch>& /*fields*/) {}
    std::vector<std::string> actions;

private:
    void OnClickNormalAction() override { actions.emplace_back("off"); }
    void OnClickAlternateAction() override { actions.emplace_back("on"); }
};

// Registered with its base class so that the scene can name the component and the fixture can get
// it from the object.
REGISTER_COMPONENT(MusicSwitch, ButtonSwappingSpriteScript);

namespace {

class PushButton : public WidgetTest {
protected:
    PushButton() {
        Scenes::Open("PushButtonBench");
        StepFrames();
        button = Named("MusicSwitch")->Get<MusicSwitch>();
        face = Named("Face")->Get<Image>();
    }

    // An empty string stands for a face without a sprite.
    std::string Showing() const { return face->GetSprite() ? face->GetSprite()->path : ""; }
    Vec2 FacePosition() const { return face->GetRect()->AnchoredPosition(); }

    MusicSwitch* button = nullptr;
    Image* face = nullptr;
};

TEST_F(PushButton, EachPressGlowsSinksActsAndTheReleaseSwapsTheVersion) {
    const Vec2 at = Where("MusicSwitch");
    struct Step {
        const char* glowWhilePressed;
        const char* shownAfterwards;
    };
    // The version carries over from one press to the next: the third step repeats the first
    // because two swaps lead back to the start.
    for (const Step& step : {Step{"Textures/UI/Icons/Sound", "Textures/UI/Icons/MusicOff"},
                             Step{"Textures/UI/Icons/SoundOff", "Textures/UI/Icons/Music"},
                             Step{"Textures/UI/Icons/Sound", "Textures/UI/Icons/MusicOff"}}) {
        Hands().ReportMouseButton(MouseButton::Left, true, at);
        StepFrames();
        EXPECT_EQ(Showing(), step.glowWhilePressed);
        // The face is at its full offset after a single frame, so the movement is not eased.
        EXPECT_EQ(FacePosition(), Vec2(6.f, -6.f));
        Hands().ReportMouseButton(MouseButton::Left, false, at);
        StepFrames();
        EXPECT_EQ(Showing(), step.shownAfterwards);
        EXPECT_EQ(FacePosition(), Vec2(0.f));
    }
    EXPECT_THAT(button->actions, testing::ElementsAre("off", "on", "off"));
    // Three swaps, an odd number, leave the alternate version showing.
    EXPECT_TRUE(button->alternateVer);
}

TEST_F(PushButton, AButtonThatIsNotInteractableKeepsItsVersion) {
    button->interactable = false;
    Click("MusicSwitch");
    EXPECT_EQ(Showing(), "Textures/UI/Icons/Music");
    EXPECT_EQ(FacePosition(), Vec2(0.f));
    EXPECT_THAT(button->actions, testing::IsEmpty());

    // Called directly, these methods change the version even while the button does not respond to
    // clicks.
    button->ChangeToAlternateVer();
    EXPECT_EQ(Showing(), "Textures/UI/Icons/MusicOff");
    button->ChangeToNormalVer();
    EXPECT_EQ(Showing(), "Textures/UI/Icons/Music");
    EXPECT_FALSE(button->alternateVer);
}

}  // namespace
}  // namespace game
