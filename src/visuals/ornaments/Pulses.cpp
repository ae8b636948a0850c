/*
 * Animates scale, mostly together with alpha, through tweens built at start. Creation either
 * records the object's scale or sets it to zero, and the later tweens depend on that having
 * happened first. The two repeating components keep a handle to their tween so that outside calls
 * can pause, resume or replace it, while the one-shot destroys its object when done.
 */
#include "visuals/ornaments/Pulses.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(GlowScript);

void GlowScript::Describe(Fields<GlowScript>& fields) {
    fields.Add("isGlowing", &GlowScript::isGlowing)
        .Action("StartGlow", &GlowScript::StartGlow)
        .Action("StopGlow", &GlowScript::StopGlow);
}

void GlowScript::StartGlow() {
    // The flag is kept as well as the tween's state, because `OnStart` reads it to decide whether
    // the new sequence may run.
    isGlowing = true;
    _glow.Play();
}

void GlowScript::StopGlow() {
    isGlowing = false;
    _glow.Pause();
}

void GlowScript::OnStart() {
    constexpr float kSeconds = 1.5f;
    // Only x and y shrink: a full scale of (2, 2, 1) goes down to (1.2, 1.2, 1).
    const Vec3 smallest = _fullScale * Vec3(0.6f, 0.6f, 1.f);
    _glow = Tweens::Sequence(this)
                .Append(Tweens::Scale(GetTransform(), smallest, kSeconds).SetEase(Ease::Linear))
                .Join(Tweens::Fade(Get<SpriteRenderer>(), 0.7f, kSeconds).SetEase(Ease::Linear))
                .SetLoops(kForever, LoopType::Yoyo);
    // The sequence is built even when the glow is off, so that a later `StartGlow` has something
    // to play.
    if (!isGlowing) _glow.Pause();
}

REGISTER_COMPONENT(ScaleAndFade);

void ScaleAndFade::Describe(Fields<ScaleAndFade>& fields) {
    fields.Add("targetScale", &ScaleAndFade::targetScale);
}

void ScaleAndFade::OnStart() {
    constexpr float kSeconds = 1.f;
    SpriteRenderer* sprite = Get<SpriteRenderer>();
    // Works on a world sprite or, where there is none, on a UI image.
    const Tween fade = sprite ? Tweens::Fade(sprite, 0.f, kSeconds) : Tweens::Fade(Get<Image>(), 0.f, kSeconds);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(GetTransform(), Vec3(targetScale, targetScale, 1.f), kSeconds).SetEase(Ease::OutCirc))
        .Join(fade.SetEase(Ease::OutCirc))
        .OnComplete([this] { GetObject()->Destroy(); });
}

REGISTER_COMPONENT(ScaleInOut);

void ScaleInOut::Describe(Fields<ScaleInOut>& fields) {
    fields.Add("ScaleToValue", &ScaleInOut::ScaleToValue)
        .Add("duration", &ScaleInOut::duration)
        .Add("loop", &ScaleInOut::loop)
        .Add("ScaleOnStart", &ScaleInOut::ScaleOnStart)
        .Action("StartScale", &ScaleInOut::StartScale);
}

void ScaleInOut::StartScale() {
    // Drops the earlier tween first, or two of them would write the same scale.
    _tween.Kill();
    // Without `loop` there is a single pass, which ends at `ScaleToValue` and does not come back.
    _tween = Tweens::Scale(GetTransform(), ScaleToValue, duration).SetLoops(loop ? kForever : 1, LoopType::Yoyo);
}

void ScaleInOut::Reset() {
    _tween.Kill();
    // The scale is empty until `OnCreate` has run, and an earlier reset leaves the object's scale
    // alone.
    if (_originalScale) GetTransform()->SetLocalScale(*_originalScale);
}

void ScaleInOut::OnCreate() {
    _originalScale = GetTransform()->LocalScale();
    Log::Info("({:.1f}, {:.1f}, {:.1f})", _originalScale->x, _originalScale->y, _originalScale->z);
}

void ScaleInOut::OnStart() {
    if (ScaleOnStart) StartScale();
}

}  // namespace game
