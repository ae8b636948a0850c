#include "core/tween/TweenUtilities.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/CameraEffects.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/ui/Text.h"

namespace game::TweenUtilities {
namespace {

template <class Effect>
Tween TweenParameter(Effect* effect, float Effect::*parameter, float endValue, float duration) {
    return effect ? Tweens::To(effect, effect->*parameter, endValue, duration) : Tween();
}

}  // namespace

Sequence FadeAllSprites(Object* object, float newAlpha, float duration, std::vector<SpriteAlphaInfo>& outInfo,
                        const SpriteList& ignoredRenderers) {
    Sequence sequence = Tweens::Sequence(object);
    if (!object) return sequence;
    for (auto* sprite : object->GetAllInChildren<SpriteRenderer>()) {
        if (std::ranges::count(ignoredRenderers, sprite, &Ref<SpriteRenderer>::Get) > 0) continue;
        outInfo.push_back({sprite, sprite->GetAlpha()});
        sequence.Insert(0.f, Tweens::Fade(sprite, newAlpha, duration));
    }
    for (auto* text : object->GetAllInChildren<Text>()) {
        if (!text->GetCanvas()) sequence.Insert(0.f, Tweens::Fade(text, newAlpha, duration));
    }
    return sequence;
}

Sequence FadeAllSprites(Object* object, float newAlpha, float duration, const SpriteList& ignoredRenderers) {
    std::vector<SpriteAlphaInfo> unread;
    return FadeAllSprites(object, newAlpha, duration, unread, ignoredRenderers);
}

Sequence RestoreAllSpritesAlpha(const std::vector<SpriteAlphaInfo>& alphaInfo, float duration) {
    Sequence sequence = Tweens::Sequence();
    for (const auto& [sprite, alpha] : alphaInfo) sequence.Insert(0.f, Tweens::Fade(sprite, alpha, duration));
    return sequence;
}

Sequence FadeAllImagesText(Object* object, float newAlpha, float duration) {
    Sequence sequence = Tweens::Sequence(object);
    if (!object) return sequence;
    for (auto* graphic : object->GetAllInChildren<Graphic>()) {
        if (duration > 0.f) {
            sequence.Insert(0.f, Tweens::Fade(graphic, newAlpha, duration));
        } else {
            graphic->SetAlpha(newAlpha);
        }
    }
    return sequence;
}

Sequence FadeInSequence(Object* object, float newAlpha, float duration, float interval,
                        const SpriteList& ignoredRenderers) {
    Sequence sequence = Tweens::Sequence(object);
    if (!object) return sequence;
    for (int i = 0; i < object->ChildCount(); ++i) {
        std::vector<SpriteAlphaInfo> faded;
        sequence.Append(FadeAllSprites(object->Child(i), newAlpha, duration, faded, ignoredRenderers));
        if (i > 0) sequence.Join(FadeAllSprites(object->Child(i - 1), 0.f, duration, faded, ignoredRenderers));
        if (!faded.empty() && i + 1 < object->ChildCount()) sequence.AppendInterval(interval);
    }
    return sequence;
}

Sequence TweenNumberText(Text* text, int endValue, float duration) {
    if (!text) return {};
    const auto show = [text](float value) { text->SetText(std::to_string(std::lround(value))); };
    return Tweens::Sequence(text).Append(Tweens::Value(text, 0.f, static_cast<float>(endValue), duration, show));
}

Sequence DOCharFade(Text* text, float initialAlpha, float finalAlpha, float duration, float durationSpread,
                    float randomDelayMax) {
    if (!text) return {};
    Sequence sequence = Tweens::Sequence(text);
    text->SetAlpha(1.f);  // It multiplies the characters' alphas, which are meant as they stand.
    for (int i = 0; i < text->CharacterCount(); ++i) {
        const auto setAlpha = [text, i](float alpha) { text->SetCharacterAlpha(i, alpha); };
        setAlpha(initialAlpha);
        const float ownDuration = std::max(duration + Random::Range(-1.f, 1.f) * durationSpread, 0.f);
        const float delay = Random::Range(0.f, randomDelayMax);
        sequence.Insert(delay, Tweens::Value(text, initialAlpha, finalAlpha, ownDuration, setAlpha));
    }
    return sequence;
}

Tween MoveByOffset(Object* object, Vec3 offset, float duration) {
    if (!object) return {};
    return Tweens::Move(object->GetTransform(), object->GetTransform()->Position() + offset, duration);
}

Sequence DOBounceSizeY(SpriteRenderer* sprite, float maxSize, float duration) {
    if (!sprite) return {};
    float& height = sprite->Size.y;
    return Tweens::Sequence(sprite)
        .Append(Tweens::To(sprite, height, maxSize, duration / 2.f))
        .Append(Tweens::To(sprite, height, height, duration / 2.f));
}

void CameraTweenBlur(bool shouldBlur, float duration, float blurSize) {
    auto* blur = Camera::Main() ? Camera::Main()->Get<BlurEffect>() : nullptr;
    if (!blur) return;
    blur->SetEnabled(true);
    if (shouldBlur) blur->BlurSize = 0.f;
    Tweens::To(blur, blur->BlurSize, shouldBlur ? blurSize : 0.f, duration);
    if (!shouldBlur)
        RunAfterDelay(
            blur, [blur] { blur->SetEnabled(false); }, duration);
}

Tween DOFadeProperty(AudioMixer& mixer, const std::string& property, float endValue, float duration) {
    const auto get = [&mixer, property] { return mixer.GetFloat(property); };
    const auto set = [&mixer, property](float value) { mixer.SetFloat(property, value); };
    return Tweens::To(nullptr, get, set, endValue, duration).SetId(fmt::to_string(fmt::ptr(&mixer)));
}

void DOAlpha(GoldShineEffect* effect, float endValue, float duration) {
    TweenParameter(effect, &GoldShineEffect::Alpha, endValue, duration);
}

void DOGray(GrayScaleEffect* effect, float endValue, float duration) {
    TweenParameter(effect, &GrayScaleEffect::EffectAmount, endValue, duration);
}

void DOChromaticIntensity(VignetteEffect* effect, float endValue, float duration) {
    TweenParameter(effect, &VignetteEffect::Intensity, endValue, duration);
}

void DOAxialAberration(VignetteEffect* effect, float endValue, float duration) {
    TweenParameter(effect, &VignetteEffect::AxialAberration, endValue, duration);
}

void DOChromaticAberration(VignetteEffect* effect, float endValue, float duration) {
    TweenParameter(effect, &VignetteEffect::ChromaticAberration, endValue, duration);
}

void DOBlur(VignetteEffect* effect, float endValue, float duration) {
    TweenParameter(effect, &VignetteEffect::Blur, endValue, duration);
}

void DOBlurSpread(VignetteEffect* effect, float endValue, float duration) {
    TweenParameter(effect, &VignetteEffect::BlurSpread, endValue, duration);
}

void DOLuminanceDependency(VignetteEffect* effect, float endValue, float duration) {
    TweenParameter(effect, &VignetteEffect::LuminanceDependency, endValue, duration);
}

void DOBlurDistance(VignetteEffect* effect, float endValue, float duration) {
    TweenParameter(effect, &VignetteEffect::BlurDistance, endValue, duration);
}

Tween DOBrightness(LensFlare* flare, float endValue, float duration) {
    return TweenParameter(flare, &LensFlare::Brightness, endValue, duration);
}

}  // namespace game::TweenUtilities
