/*
 * Starts tweens that run without any per-frame code here. The random pieces work in two steps:
 * creation sets a size and a starting alpha, then start launches yoyo fades that swing between
 * that alpha and a dimmer one. The order matters, because the alpha set first is the bright end of
 * the swing. The remaining two act once, one on a canvas group and one on child sprites.
 */
#include "visuals/ornaments/Fades.h"

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

REGISTER_COMPONENT(FadeInOut);

void FadeInOut::Describe(Fields<FadeInOut>& fields) {
    fields.Add("shouldRandom", &FadeInOut::shouldRandom)
        .Add("minFadeDur", &FadeInOut::minFadeDur)
        .Add("maxFadeDur", &FadeInOut::maxFadeDur)
        .Add("fadeToAlpha", &FadeInOut::fadeToAlpha)
        .Add("duration", &FadeInOut::duration);
}

void FadeInOut::OnCreate() {
    if (!shouldRandom) return;
    // Replaces the scale the object was given, so only the random factor counts.
    GetTransform()->SetLocalScale(Vec3(Random::Range(0.4f, 1.f)));
    if (SpriteRenderer* sprite = Get<SpriteRenderer>()) sprite->SetAlpha(Random::Range(0.8f, 1.f));
}

void FadeInOut::OnStart() {
    // The random branch ignores `fadeToAlpha` and `duration`, and the other ignores the two
    // duration limits.
    const float alpha = shouldRandom ? Random::Range(0.f, 0.2f) : fadeToAlpha;
    const float seconds = shouldRandom ? Random::Range(minFadeDur, maxFadeDur) : duration;
    Tweens::Fade(Get<SpriteRenderer>(), alpha, seconds).SetLoops(kForever, LoopType::Yoyo);
}

REGISTER_COMPONENT(FadeOnInitialize);

void FadeOnInitialize::OnInitialize() {
    Tweens::Fade(Get<CanvasGroup>(), 1.f, 2.f);
}

REGISTER_COMPONENT(StarScript);

void StarScript::Describe(Fields<StarScript>& fields) {
    fields.Add("minAlpha", &StarScript::minAlpha).Add("maxAlpha", &StarScript::maxAlpha);
}

void StarScript::OnCreate() {
    // Multiplies the star's own x scale and uses the result for every axis: an x of 2 ends between
    // 1.4 and 2.
    GetTransform()->SetLocalScale(Vec3(Random::Range(0.7f, 1.f) * GetTransform()->LocalScale().x));
    if (SpriteRenderer* sprite = Get<SpriteRenderer>()) sprite->SetAlpha(Random::Range(minAlpha, maxAlpha));
}

void StarScript::OnStart() {
    const float dimmest = Random::Range(0.1f, 0.4f);
    Tweens::Fade(Get<SpriteRenderer>(), dimmest, Random::Range(1.8f, 3.f))
        .SetLoops(kForever, LoopType::Yoyo)
        .SetTarget(this);
    // One end of the drift is the starting height and the other lies up to 1.3 units above or
    // below it, so the sign decides which way the star sets off.
    const float furthest = GetTransform()->Position().y + Random::Range(-1.3f, 1.3f);
    Tweens::MoveY(GetTransform(), furthest, Random::Range(7.f, 10.f))
        .SetLoops(kForever, LoopType::Yoyo)
        .SetTarget(this);
}

REGISTER_COMPONENT(ColourizeChildSprites);

void ColourizeChildSprites::Describe(Fields<ColourizeChildSprites>& fields) {
    fields.Add("_overrideColour", &ColourizeChildSprites::_overrideColour);
}

void ColourizeChildSprites::OnStart() {
    for (SpriteRenderer* sprite : GetObject()->GetAllInChildren<SpriteRenderer>()) sprite->SetColor(_overrideColour);
}

}  // namespace game
