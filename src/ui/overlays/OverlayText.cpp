/*
 * Keeps a single level title that other code reaches through Instance. Callers set the texts, then
 * trigger the animator's start and end, or fade the display text directly. Both fades share
 * _fadeTween, so a new one replaces the one before it.
 */
#include "ui/overlays/OverlayText.h"

#include "core/strings/StringManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/LanguageText.h"

namespace game {

REGISTER_COMPONENT(OverlayText);

void OverlayText::Describe(Fields<OverlayText>& fields) {
    fields.Add("_headerText", &OverlayText::_headerText)
        .Add("_displayText", &OverlayText::_displayText)
        .Action("HideCanvas", &OverlayText::HideCanvas)
        .Action("FadeInText", &OverlayText::FadeInText)
        .Action("FadeOutText", &OverlayText::FadeOutText);
}

Found<OverlayText> OverlayText::Instance() {
    // The new object's OnCreate fills _instance, which is why it is read again after the call.
    if (!_instance) Instantiate(Template{_canvasPrefabString});
    return FoundInstance(_instance.Get());
}

void OverlayText::OnCreate() {
    // A second copy destroys itself and leaves the first in place.
    if (_instance) return GetObject()->Destroy();
    _instance = this;
    _animator = Get<Animator>();
    Get<Canvas>()->SetCamera(Camera::Main());
}

void OverlayText::SetHeaderText(const std::string& text) {
    if (_headerText) _headerText->SetText(text);
}

void OverlayText::SetDisplayText(const std::string& text) {
    if (!_displayText) return;
    if (auto strings = StringManager::Instance()) strings->InitFontAutoSize(_displayText);
    ShowInLanguage(*_displayText, text);
}

void OverlayText::PlayStartAnimation() {
    _animator->SetTrigger("Start");
}

void OverlayText::PlayEndAnimation() {
    _animator->SetTrigger("End");
    OnEnd();
}

void OverlayText::HideCanvas() {
    Get<Canvas>()->SetEnabled(false);
}

void OverlayText::FadeInText(float duration) {
    // Killing the old tween keeps two fades from pulling at the same alpha, and keeps an
    // interrupted fade-out from resetting the colour later.
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(_displayText, 1.f, duration);
}

void OverlayText::FadeOutText(float duration) {
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(_displayText, 0.f, duration).OnComplete(this, [this] { ResetColor(); });
}

void OverlayText::ChangeTextColor(Color color) {
    if (_displayText) _displayText->SetColor(color);
}

void OverlayText::ResetColor() {
    // The grey has zero alpha, so the text stays hidden until the next fade-in.
    ChangeTextColor({0.4f, 0.4f, 0.4f, 0.f});
}

}  // namespace game
