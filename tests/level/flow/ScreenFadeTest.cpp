/*
 * Runs fades on a fader made from its prefab and checks the image's colour, the callbacks and the
 * colour remembered for the next scene. Each case starts a fade, steps time past its end or into
 * its middle, and looks at what is left on the image.
 */
#include "level/flow/ScreenFade.h"

#include "core/prefs/SaveManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"

using namespace game;

namespace {

class ScreenFadeTest : public WorldTest {
protected:
    static ScreenFade* MakeFader() {
        return Instantiate(Template{"Prefabs/Level/ScreenFade"})->GetInChildren<ScreenFade>();
    }

    // Must stay declared before `image`, whose initialiser uses it.
    ScreenFade* fader = MakeFader();
    Image* image = fader->Get<Image>();
};

TEST_F(ScreenFadeTest, ANewFadeRunsTheOldOnesCallbackFirstEvenIfThatStartsAnother) {
    int calls = 0;
    fader->FadeToBlack([&] { fader->FadeToClear([&] { ++calls; }, 1.f); }, 1.f);
    StepSeconds(0.2f);
    // Cutting the black fade short runs its callback, which starts a fade to clear; that is cut
    // short as well, so `calls` is 1 before this call returns. The white fade's own callback later
    // adds 10, which makes 11.
    fader->FadeToColour(
        Color::White(), [&] { calls += 10; }, 1.f);
    EXPECT_EQ(calls, 1);
    StepSeconds(1.1f);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_TRUE(image->IsVisible());
    EXPECT_EQ(image->GetColor(), Color::White());
}

TEST_F(ScreenFadeTest, TakesTheColourAlsoAsFourNumbers) {
    int calls = 0;
    fader->FadeToColour(
        1.f, 0.f, 0.f, 0.5f, [&] { ++calls; }, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(image->GetColor(), (Color{1.f, 0.f, 0.f, 0.5f}));
    // The colour is remembered as opaque, although the fade itself ended at alpha 0.5.
    EXPECT_EQ(SaveManager::GetLastFadeColour(), (Color{1.f, 0.f, 0.f, 1.f}));

    fader->FadeToColour(0.f, 0.f, 1.f, 0.8f, {}, 1.f, false, /*useCurrentAlpha=*/true);
    EXPECT_EQ(image->GetColor(), (Color{0.f, 0.f, 1.f, 0.8f}));
}

TEST_F(ScreenFadeTest, TheNextSceneStartsFromTheLastColourAndEndsSwitchedOff) {
    fader->FadeTo(0.5f, {}, 0.1f);
    EXPECT_EQ(SaveManager::GetLastFadeColour(), Color::Black());
    fader->FadeToColour(Color::White(), {}, 0.1f);
    fader->SetFadeColour(Color::Black());
    fader->FadeFromLastColour(0.5f);
    // White comes from the last fade; the black set after it does not replace the remembered
    // colour.
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_TRUE(fader->IsFading());
    StepSeconds(0.6f);
    EXPECT_FALSE(image->IsEnabled());
}

TEST_F(ScreenFadeTest, AFadeStartedByTheLastOnesCallbackIsNotSwitchedOffByIt) {
    fader->FadeTo(
        0.f, [&] { fader->FadeToBlack({}, 1.f); }, 0.1f);
    StepSeconds(0.5f);
    EXPECT_TRUE(fader->IsFading());
    EXPECT_TRUE(image->IsVisible());
}

TEST_F(ScreenFadeTest, ASecondFaderRemovesItself) {
    EXPECT_EQ(MakeFader(), nullptr);
    EXPECT_EQ(ScreenFade::Instance(), fader);
}

}  // namespace
