/*
 * Turns a left press on an activated button into a sound and a call to the derived class's
 * OnMouseDownCallback.
 */
#include "ui/blocks/AbstractSelectionButton.h"

#include "core/config/ThemesManager.h"
#include "engine/scene/Fields.h"
#include "ui/UiSound.h"

namespace game {

REGISTER_COMPONENT(AbstractSelectionButton);

void AbstractSelectionButton::Describe(Fields<AbstractSelectionButton>& fields) {
    fields.Add("num", &AbstractSelectionButton::num).Add("IsActivated", &AbstractSelectionButton::IsActivated);
}

void AbstractSelectionButton::OnPointerDown(const PointerEvent& event) {
    const auto themes = ThemesManager::Instance();
    // A missing ThemesManager counts as no transition, so the button also works where there is
    // none.
    if (event.button != MouseButton::Left || !IsActivated || (themes && themes->isTransitioning)) return;
    PlayUiSound(SoundManager::SOUND_UI_NEXT1);
    OnMouseDownCallback();
}

}  // namespace game
