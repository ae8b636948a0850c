/*
 * Covers and uncovers the screen by tweening the alpha of one image. A fade first has
 * CompleteRunningFade finish the one in progress, then prepares the colour or alpha to start from,
 * and ends in Cover or Uncover, which build the new sequence and keep it in _existingSequence.
 * Cover also stores its final colour with SaveManager, where FadeFromLastColour picks it up after
 * a scene change.
 */
#include "level/flow/ScreenFade.h"

#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(ScreenFade);

void ScreenFade::Describe(Fields<ScreenFade>& fields) {
    fields.Add("_disableOnAwake", &ScreenFade::_disableOnAwake);
}

void ScreenFade::OnCreate() {
    fadeImage = Get<Image>();
    _canvas = GetObject()->GetInParents<Canvas>();
    fadeImage->SetAlpha(1.f);
    if (_disableOnAwake) fadeImage->SetEnabled(false);
    // Comes last, because a second fader destroys itself here at once, and its members must not be
    // touched afterwards.
    if (Instance() != this) GetObject()->DestroyNow();
}

void ScreenFade::Initialize() {
    _canvas->SetCamera(Camera::Main());
}

Sequence ScreenFade::FadeToBlack(TweenCallback callback, float fadeDuration, bool fadeSound) {
    Log::Info("[SF] FTBlack");
    CompleteRunningFade();
    // The tween in Cover changes only the alpha, so the image has to be made transparent black
    // first.
    fadeImage->SetColor(Color::Clear());
    if (fadeSound && SoundManager::Exists()) SoundManager::Instance()->FadeOut(fadeDuration);
    return Cover(1.f, std::move(callback), fadeDuration);
}

Sequence ScreenFade::FadeToClear(TweenCallback callback, float fadeDuration, bool fadeSound, bool fadeFromCurrentAlpha,
                                 Ease fadeEase) {
    Log::Info("[SF] FadeToClear");
    CompleteRunningFade();
    if (fadeSound && SoundManager::Exists()) SoundManager::Instance()->FadeIn(fadeDuration);
    // A running cover has jumped to its end by now, so the "current" alpha is its final one, not a
    // value from halfway.
    if (!fadeFromCurrentAlpha) fadeImage->SetAlpha(1.f);
    Log::Info("[SF] Current alpha = {}", fadeImage->GetColor().a);
    Log::Info("[SF] ");
    Sequence fade = Uncover(std::move(callback), fadeDuration, fadeEase);
    Log::Info("[SF] FTC Seq {}", fade.IsPlaying() ? "True" : "False");
    return fade;
}

Sequence ScreenFade::FadeToColour(Color colour, TweenCallback callback, float fadeDuration, bool fadeSound,
                                  bool useCurrentAlpha, bool independentUpdate) {
    Log::Info("[SF] FTColour");
    if (_existingSequence.IsActive()) Log::Info("[SF] FTColour existing sequence not null, completing");
    CompleteRunningFade();
    // With `useCurrentAlpha` the tween has nothing to change: for an alpha of 0.8 it runs from 0.8
    // to 0.8 and merely holds the callback back for `fadeDuration`.
    fadeImage->SetColor(useCurrentAlpha ? colour : colour.WithAlpha(0.f));
    if (fadeSound && SoundManager::Exists()) SoundManager::Instance()->FadeOut(fadeDuration, independentUpdate);
    return Cover(colour.a, std::move(callback), fadeDuration);
}

Sequence ScreenFade::FadeToColour(float r, float g, float b, float a, TweenCallback callback, float fadeDuration,
                                  bool fadeSound, bool useCurrentAlpha, bool independentUpdate) {
    return FadeToColour(Color{r, g, b, a}, std::move(callback), fadeDuration, fadeSound, useCurrentAlpha,
                        independentUpdate);
}

Sequence ScreenFade::FadeTo(float value, TweenCallback callback, float fadeDuration) {
    Log::Info("[SF] FadeTo");
    CompleteRunningFade();
    fadeImage->SetAlpha(0.f);
    return Cover(value, std::move(callback), fadeDuration);
}

Sequence ScreenFade::FadeFromLastColour(float duration, bool fadeSound) {
    Log::Info("[SF] FadeFromLastColour");
    CompleteRunningFade();
    // The stored alpha is the one that the cover was heading for, so after a FadeTo of 0.6 the
    // clearing starts at 0.6.
    fadeImage->SetColor(SaveManager::GetLastFadeColour());
    if (fadeSound && SoundManager::Exists()) SoundManager::Instance()->FadeOut(duration);
    return Uncover({}, duration, kDefaultEase);
}

Sequence ScreenFade::Cover(float alpha, TweenCallback callback, float duration) {
    SetFaderImageAvailability(true);
    SaveManager::SetLastFadeColour(fadeImage->GetColor().WithAlpha(alpha));
    _existingSequence =
        Tweens::Sequence(this).Append(Tweens::Fade(fadeImage, alpha, duration)).AppendCallback(std::move(callback));
    // A cover down to 0 leaves an invisible image, so the fader is switched off as well.
    if (alpha <= 0.f) _existingSequence.OnComplete([this, alpha] { SetFaderAlpha(alpha); });
    return _existingSequence;
}

Sequence ScreenFade::Uncover(TweenCallback callback, float duration, Ease ease) {
    SetFaderImageAvailability(true);
    // The fader is switched off before the callback runs, since the callback may start a new fade,
    // which would otherwise be hidden.
    _existingSequence = Tweens::Sequence(this)
                            .Append(Tweens::Fade(fadeImage, 0.f, duration).SetEase(ease))
                            .AppendCallback([this] { SetFaderImageAvailability(false); })
                            .AppendCallback(std::move(callback));
    return _existingSequence;
}

// The member is emptied before Complete runs the callbacks, so a fade that a callback starts is
// stored there without being lost, and the loop then finishes that one too. A chain of such
// callbacks has to end somewhere, or the loop never does.
void ScreenFade::CompleteRunningFade() {
    // A loop, because the callback of one fade may start another.
    while (_existingSequence.IsActive()) std::exchange(_existingSequence, {}).Complete(InnerCallbacks::Run);
    Tweens::Complete(fadeImage);
}

void ScreenFade::SetFadeColour(Color color) {
    Log::Info("[SF] SetFadeColour");
    Tweens::Kill(fadeImage);
    CompleteRunningFade();
    fadeImage->SetColor(color);
    if (color.a >= 1.f) fadeImage->SetEnabled(true);
}

void ScreenFade::SetFaderAlpha(float alpha) {
    CompleteRunningFade();
    fadeImage->SetAlpha(alpha);
    // A positive alpha does not switch the fader on; that takes SetFaderImageAvailability.
    if (alpha <= 0.f) SetFaderImageAvailability(false);
}

void ScreenFade::SetFaderImageAvailability(bool available) {
    fadeImage->SetEnabled(available);
    _canvas->SetEnabled(available);
}

void ScreenFade::StopAll() {
    if (!_existingSequence.IsPlaying()) return;
    Tweens::Kill(fadeImage);
    CompleteRunningFade();
}

bool ScreenFade::IsFading() const {
    // The second test also catches a tween that runs on the image outside _existingSequence.
    return _existingSequence.IsPlaying() || Tweens::IsTweening(fadeImage);
}

}  // namespace game
