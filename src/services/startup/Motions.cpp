/*
 * Moves the start-up scene's decorations. Spinner turns a little each update, while UIFader and
 * UIObjectMover start a tween whenever they are enabled and leave the rest to it.
 */
#include "services/startup/Motions.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game::KestrelDemo {

REGISTER_COMPONENT(Spinner);
REGISTER_COMPONENT(UIFader);
REGISTER_COMPONENT(UIObjectMover);

void Spinner::Describe(Fields<Spinner>& fields) {
    fields.Add("anglePerSecond", &Spinner::anglePerSecond);
}

void UIFader::Describe(Fields<UIFader>& fields) {
    fields.Add("_canvasGroup", &UIFader::_canvasGroup)
        .Add("_fadeInDuration", &UIFader::_fadeInDuration)
        .Add("_delayBeforeStart", &UIFader::_delayBeforeStart);
}

void UIFader::OnEnable() {
    // Alpha goes to 0 here and not in FadeIn, so a direct call of FadeIn goes on from the present
    // alpha.
    _canvasGroup->SetAlpha(0.f);
    FadeIn();
}

void UIFader::FadeIn() {
    Tweens::Kill(_canvasGroup.Get());
    Tweens::Fade(_canvasGroup, 1.f, _fadeInDuration).SetDelay(_delayBeforeStart).SetEase(Ease::Linear);
}

void UIObjectMover::Describe(Fields<UIObjectMover>& fields) {
    fields.Add("_startPoint", &UIObjectMover::_startPoint)
        .Add("_endPoint", &UIObjectMover::_endPoint)
        .Add("_movementDuration", &UIObjectMover::_movementDuration)
        .Add("_delayBeforeStart", &UIObjectMover::_delayBeforeStart);
}

void UIObjectMover::OnEnable() {
    // A re-enabled object may still have its last tween running, and two would fight over the
    // position. The target given here must match the one passed to Value.
    Tweens::Kill(this);
    Tweens::Value(this, _startPoint, _endPoint, _movementDuration,
                  [this](Vec3 at) { GetTransform()->SetLocalPosition(at); })
        .SetDelay(_delayBeforeStart)
        .SetEase(Ease::OutQuad);
}

}  // namespace game::KestrelDemo
