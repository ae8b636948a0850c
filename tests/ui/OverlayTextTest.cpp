/*
 * Checks the title overlay, which is created on first request and kept to a single instance, and
 * follows its text through a fade in and a fade out. Each fade starts from the colour the previous
 * step left, so the order of calls matters.
 */
#include "ui/overlays/OverlayText.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/WidgetTest.h"

namespace game {
namespace {

class OverlayTextTest : public WidgetTest {
protected:
    OverlayTextTest() {
        Scenes::Open("MapMenu");
        StepFrames(2);
    }

    static const Text& Title() { return *Named("Title")->Get<Text>(); }
};

TEST_F(OverlayTextTest, ThereIsOneTitleOverlayMadeWhenFirstAskedFor) {
    EXPECT_EQ(World::FindAll<OverlayText>().size(), 0u);
    OverlayText* overlay = OverlayText::Instance();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(OverlayText::Instance(), overlay);
    Instantiate(Template{"Prefabs/UI/OverlayTextCanvas"});
    StepFrames();
    EXPECT_EQ(World::FindAll<OverlayText>().size(), 1u) << "a second one goes";
}

TEST_F(OverlayTextTest, TheTitleFadesInAndOutAndIsLeftClearAndGreyAfterwards) {
    OverlayText* overlay = OverlayText::Instance();
    overlay->SetDisplayText("Yard");
    overlay->ChangeTextColor({0.f, 0.f, 1.f, 0.f});
    EXPECT_EQ(Title().GetColor(), (Color{0.f, 0.f, 1.f, 0.f}));
    overlay->FadeInText(0.5f);
    StepSeconds(0.25f);
    overlay->FadeInText(0.5f);  // A second fade takes over where the first had got to.
    // Now 0.55 s after the first fade began, which would have ended at 0.5 s. An alpha still below
    // 1 shows that only the second fade is running; it ends at 0.75 s.
    StepSeconds(0.3f);
    EXPECT_LT(Title().GetColor().a, 1.f);
    StepSeconds(0.3f);
    EXPECT_EQ(Title().GetColor(), (Color{0.f, 0.f, 1.f, 1.f}));

    overlay->FadeOutText(0.4f);
    StepSeconds(0.5f);
    // The blue is gone as well as the alpha, so a caller must set the colour again before the next
    // title.
    EXPECT_EQ(Title().GetColor(), (Color{0.4f, 0.4f, 0.4f, 0.f}));

    overlay->HideCanvas();
    EXPECT_FALSE(overlay->Get<Canvas>()->IsEnabled());
}

}  // namespace
}  // namespace game
