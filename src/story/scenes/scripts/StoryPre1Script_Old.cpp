/*
 * Times a story in two stretches: a star that lights up and goes out, then a turn to a crystal.
 * Prepare replaces the default one and sets the starting alpha of single sprites itself. It also
 * starts the scarf loops and the cloud drift, which run on beneath the steps of Play.
 */
#include "story/scenes/scripts/StoryPre1Script_Old.h"

#include "core/sound/SoundManager.h"
#include "core/tween/TweenUtilities.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float kScarfBeat = 1.5f;

void Blur(SpriteBlurEffect* effect, float amount) {
    Tweens::To(effect, effect->Amount, amount, 3.f);
}

Tween Flutter(SpriteRenderer* scarf, float towards) {
    // Each way takes 1.5 seconds, so a full cycle takes 3, and it repeats until WatchStar kills
    // it.
    return Tweens::Fade(scarf, towards, kScarfBeat).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace

REGISTER_COMPONENT(StoryPre1Script_Old, StoryBase);

void StoryPre1Script_Old::Describe(Fields<StoryPre1Script_Old>& fields) {
    fields.Add("scarf1", &StoryPre1Script_Old::scarf1)
        .Add("scarf2", &StoryPre1Script_Old::scarf2)
        .Add("star", &StoryPre1Script_Old::star)
        .Add("glow", &StoryPre1Script_Old::glow)
        .Add("clouds", &StoryPre1Script_Old::clouds)
        .Add("crystalBlur", &StoryPre1Script_Old::crystalBlur)
        .Add("dodaBody", &StoryPre1Script_Old::dodaBody)
        .Add("dodaHead1", &StoryPre1Script_Old::dodaHead1)
        .Add("dodaHead2", &StoryPre1Script_Old::dodaHead2);
}

void StoryPre1Script_Old::Prepare() {
    SoundManager::Instance()->FadeIn(0.4f);
    for (const auto& shown : {scarf1, dodaHead1}) shown->SetAlpha(1.f);
    for (const auto& hidden : {scarf2, dodaHead2, star, glow}) hidden->SetAlpha(0.f);
    Flutter(scarf1, 0.f);
    // Starts 0.75 seconds behind the first scarf, so when that one reaches 0 at 1.5 seconds, this
    // one is at half.
    Flutter(scarf2, 1.f).SetDelay(kScarfBeat / 2.f);
    Tweens::LocalMoveX(clouds, -0.65f, 16.f).SetEase(Ease::Linear);
}

Routine StoryPre1Script_Old::Play() {
    co_await WatchStar();
    co_await TurnToCrystal();
    End();
}

Routine StoryPre1Script_Old::WatchStar() {
    Object* part = BeginPart("Part1");
    TweenUtilities::CameraTweenBlur(false, 3.f);
    co_await Seconds(3.f);
    Tweens::Fade(star, 1.f, 3.f);
    co_await Seconds(0.5f);
    Tweens::Fade(glow, 1.f, 1.5f);
    co_await Seconds(1.5f);
    Tweens::Fade(star, 0.f, 2.f);
    // The glow reached full as the star began to fade, so it holds for this second before it goes
    // too.
    co_await Seconds(1.f);
    Tweens::Fade(glow, 0.f, 2.f);
    co_await Seconds(3.f);

    // The loops have no end of their own, and one still running would go on writing its scarf's
    // alpha against the fade below.
    Tweens::Kill(scarf1);
    Tweens::Kill(scarf2);
    TweenUtilities::CameraTweenBlur(true, 4.f);
    FadeOut(part, 4.f);
    // As long as the fade and the blur, so the next part is switched on when this one has gone and
    // the picture is at its most blurred.
    co_await Seconds(4.f);
}

Routine StoryPre1Script_Old::TurnToCrystal() {
    BeginPart("Part2");
    TweenUtilities::CameraTweenBlur(false, 2.f);
    co_await Seconds(2.f);
    Tweens::Fade(dodaHead1, 0.f, 2.f);
    Tweens::Fade(dodaHead2, 1.f, 2.f);
    co_await Seconds(2.f);
    Blur(crystalBlur, 0.f);
    Blur(dodaBody, 4.f);
    // The first head has faded out by now, so only the second needs the blur. Over the same three
    // seconds the crystal sharpens, and the five-second wait leaves two with the new focus
    // settled.
    Blur(dodaHead2->Get<SpriteBlurEffect>(), 2.f);
    co_await Seconds(5.f);
}

}  // namespace game
