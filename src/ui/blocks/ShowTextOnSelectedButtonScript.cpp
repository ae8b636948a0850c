/*
 * Creation, pointer and focus events lead to OnSelect, which fades the new label in and the
 * previous one out, then moves the shared `selected`. PreventNullSelectedScript reads that same
 * reference to give the focus back after a press.
 */
#include "ui/blocks/ShowTextOnSelectedButtonScript.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ShowTextOnSelectedButtonScript);
REGISTER_COMPONENT(PreventNullSelectedScript);
REGISTER_COMPONENT(OnSelectEvent);

void ShowTextOnSelectedButtonScript::Describe(Fields<ShowTextOnSelectedButtonScript>& fields) {
    fields.Add("alwaysShowText", &ShowTextOnSelectedButtonScript::alwaysShowText);
}

void ShowTextOnSelectedButtonScript::OnCreate() {
    buttonText = GetObject()->GetInChildren<Text>();
    if (buttonText && !alwaysShowText) buttonText->SetAlpha(0.f);
    Object* parent = GetObject()->Parent();
    // The search from the parent returns one component, so among siblings just that one goes on to
    // select itself.
    if (!parent || parent->GetInChildren<ShowTextOnSelectedButtonScript>() != this) return;
    EventSystem::SetSelected(GetObject());
    OnSelect();  // Events reach only running components, which this is not yet.
}

void ShowTextOnSelectedButtonScript::OnPointerEnter(const PointerEvent&) {
    const auto* control = Get<Selectable>();
    if (!control || control->IsInteractable()) EventSystem::SetSelected(GetObject());
}

void ShowTextOnSelectedButtonScript::OnSelect() {
    // A repeated event for the current button must stop here, or its own label would be faded out
    // below.
    if (selected == this) return;
    FadeInText();
    if (selected) selected->FadeOutText();
    selected = this;
}

void ShowTextOnSelectedButtonScript::FadeText(float alpha, float duration) {
    if (!buttonText || alwaysShowText) return;
    // Jumps the running fade to its end first, so the new one starts from a settled alpha.
    Tweens::Complete(buttonText);
    // Unscaled time lets labels fade while the game's time stands still.
    Tweens::Fade(buttonText, alpha, duration).SetUnscaled();
}

void PreventNullSelectedScript::OnPointerDown(const PointerEvent&) {
    if (const auto* button = ShowTextOnSelectedButtonScript::GetSelected())
        EventSystem::SetSelected(button->GetObject());
}

void OnSelectEvent::Describe(Fields<OnSelectEvent>& fields) {
    fields.Add("_event", &OnSelectEvent::_event);
}

}  // namespace game
