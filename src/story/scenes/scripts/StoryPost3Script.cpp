/*
 * Times a story in four stretches, which Play awaits one after another before it calls End. Within
 * a stretch, fades and moves start together and the waits decide when the next part comes, often
 * while the last one is still moving. Part6 serves both CatchSpark and PullBack, so what one does
 * to it is still there for the other.
 */
#include "story/scenes/scripts/StoryPost3Script.h"

#include "core/tools/ColourTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "level/flow/ScreenFade.h"

namespace game {

using ColourTools::SetSpriteAlphaRecursive;

namespace {

constexpr float kGlareFade = 0.8f;  ///< Seconds in which the crystal's glare gives way to its memory.

}  // namespace

REGISTER_COMPONENT(StoryPost3Script, StoryBase);

Routine StoryPost3Script::Play() {
    co_await TouchCrystal();
    co_await RememberMorning();
    co_await CatchSpark();
    co_await PullBack();
    End();
}

Routine StoryPost3Script::TouchCrystal() {
    Object* approach = BeginPart("Part1");
    FadeIn(approach, 2.f);
    MoveBy(approach, {-2.f, 0.f}, 4.f);
    // Shorter than the four-second move, so the picture is still sliding when its fade starts at
    // 2.6 seconds and ends at 3.1.
    co_await Seconds(2.6f);

    Object* touch = BeginPart("Part2");
    FadeOut(approach, 0.5f);
    FadeIn(touch, 2.f);
    MoveBy(Child(touch, "2_2_hand"), {3.1f, 0.f}, 2.5f);
    co_await Seconds(1.8f);
    auto* ripple = Child(touch, "2_2_crystal")->Get<LiquifyEffect>();
    Tweens::To(ripple, ripple->Strength, 0.028f, 1.5f);
    co_await Seconds(1.3f);

    Object* flash = BeginPart("Part3");
    // The two-second fade of this part began 3.1 seconds ago and is over, so it cannot raise the
    // alpha again. The cut is covered by a screen that turns white at once and clears over a
    // second.
    SetSpriteAlphaRecursive(touch, 0.f);
    ScreenFade::Instance()->FadeToColour(Color::White(), {}, 0.f);
    ScreenFade::Instance()->FadeToClear({}, 1.f);
    FadeIn(flash, 0.1f);
    auto* glare = Child(flash, "2_3_full")->Get<ColorChangeEffect>();
    Tweens::To(glare, glare->Brightness, 1.3f, 0.5f);
    co_await Seconds(0.8f);
    // The first glare tween took 0.5 of the 0.8 seconds waited, so the two do not compete for
    // Brightness.
    Tweens::To(glare, glare->Brightness, 20.f, 0.7f);
    co_await Seconds(0.1f);
    FadeOut(flash, kGlareFade);
    // Leaves 0.6 of the glare's 0.8 seconds for the next part to rise through.
    co_await Seconds(0.2f);
}

Routine StoryPost3Script::RememberMorning() {
    Object* morning = BeginPart("Part4");
    // It comes up through the glare as that fades, rather than cutting it off.
    SetSpriteAlphaRecursive(morning, 0.f);
    FadeIn(morning, kGlareFade);
    MoveBy(morning, {-1.f, 0.f}, 3.f);
    co_await Seconds(3.f);

    Object* words = BeginPart("Part5");
    FadeOut(morning, 1.f);
    co_await ShowText(words, "2_5", 0.f);
    words->SetActive(false);
}

Routine StoryPost3Script::CatchSpark() {
    Object* sky = BeginPart("Part6");
    FadeIn(sky, 2.f);
    MoveBy(Child(sky, "2_6_diamond"), {0.f, -1.f}, 2.f);
    co_await Seconds(2.f);

    Object* hands = BeginPart("Part7");
    FadeOut(sky, 1.f);
    auto* closedHand = Child(hands, "2_7_hand")->Get<SpriteRenderer>();
    auto* openHand = Child(hands, "2_8_hand")->Get<SpriteRenderer>();
    // The open hand is left out, so it stays transparent until the crossfade with the closed one.
    TweenUtilities::FadeAllSprites(hands, 1.f, 2.f, {openHand});
    co_await Seconds(2.5f);
    Tweens::Fade(closedHand, 0.f, 0.7f);
    Tweens::Fade(openHand, 1.f, 0.7f);
    co_await Seconds(1.5f);

    FadeOut(hands, 1.f);
    Object* words = BeginPart("Part8");
    co_await ShowText(words, "2_9", 0.5f);
    FadeOut(words, 0.5f);
}

Routine StoryPost3Script::PullBack() {
    Object* sky = BeginPart("Part6");
    Child(sky, "2_6_diamond")->SetActive(false);
    sky->GetTransform()->SetPosition(Vec3(0.f));
    // Copied after the diamond is switched off and the position reset, so the copy has both
    // changes. The copy waits unseen at 0.8 while the original shows at 1.2, and fading from one
    // to the other makes the view seem to draw back.
    part6Duplicate1 = Instantiate(sky);
    SetSpriteAlphaRecursive(part6Duplicate1, 0.f);
    part6Duplicate1->GetTransform()->SetLocalScale({0.8f, 0.8f, 1.f});
    SetSpriteAlphaRecursive(sky, 1.f);
    sky->GetTransform()->SetLocalScale({1.2f, 1.2f, 1.f});
    co_await Seconds(1.f);

    ScreenFade::Instance()->FadeToColour(Color::White(), {}, 2.5f);
    co_await Seconds(0.5f);
    FadeOut(sky, 0.9f);
    FadeIn(part6Duplicate1, 0.9f);
    // With the 0.5 seconds before it, this fills the 2.5 seconds of the white fade, so the copy is
    // hidden behind a full white screen.
    co_await Seconds(2.f);
    SetSpriteAlphaRecursive(part6Duplicate1, 0.f);
}

Routine StoryPost3Script::ShowText(Object* part, std::string prefix, float backgroundFade) {
    // Shared between the routine and the callback, so the flag still exists if the callback comes
    // after the routine has gone.
    const auto read = std::make_shared<bool>(false);
    StoryTextFadeIn(part, Child(part, prefix + "_bg"), Child(part, prefix + "_text")->GetInChildren<Text>(),
                    backgroundFade, [read] { *read = true; });
    while (!*read) co_await NextFrame();
}

}  // namespace game
