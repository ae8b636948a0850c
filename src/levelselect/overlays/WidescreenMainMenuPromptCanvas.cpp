/*
 * Shows one of three sets of button hints, matching the input device last reported, and a label
 * that depends on whether the story strip is open. OnUpdate() polls both, while Show() and Hide()
 * only fade the canvas group.
 */
#include "levelselect/overlays/WidescreenMainMenuPromptCanvas.h"

#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "levelselect/stories/StorySelectCanvasScript.h"
#include "platform/Device.h"

namespace game {

REGISTER_COMPONENT(WidescreenMainMenuPromptCanvas);

void WidescreenMainMenuPromptCanvas::Describe(Fields<WidescreenMainMenuPromptCanvas>& fields) {
    using Self = WidescreenMainMenuPromptCanvas;
    fields.Add("_keyboardPrompts", &Self::_keyboardPrompts)
        .Add("_controllerPromptsXbox", &Self::_controllerPromptsXbox)
        .Add("_controllerPromptsPs", &Self::_controllerPromptsPs)
        .Add("_menuLabel", &Self::_menuLabel)
        .Add("_backLabel", &Self::_backLabel);
}

void WidescreenMainMenuPromptCanvas::OnCreate() {
    // Returns before claiming the instance, so on phones this object never registers itself, and
    // callers must test Instance() for null.
    if (platform::Device::IsPhone()) return GetObject()->Destroy();
    ClaimInstance();
}

void WidescreenMainMenuPromptCanvas::OnUpdate() {
    HandleInput();
    const bool inStories = StorySelectCanvasScript::Instance();
    _menuLabel->SetActive(!inStories);
    _backLabel->SetActive(inStories);
}

void WidescreenMainMenuPromptCanvas::HandleInput() {
    // The callback stores the new type before refreshing, as UpdatePrompts() reads it from the
    // field.
    GeneralTools::HandleControllerPress(_promptsType, [this](Constants::PromptsTypes type) {
        _promptsType = type;
        UpdatePrompts();
    });
}

void WidescreenMainMenuPromptCanvas::UpdatePrompts() {
    using enum Constants::PromptsTypes;
    _keyboardPrompts->SetActive(_promptsType == KEYBOARD);
    _controllerPromptsXbox->SetActive(_promptsType == CONTROLLER_XBOX);
    _controllerPromptsPs->SetActive(_promptsType == CONTROLLER_PS);
}

void WidescreenMainMenuPromptCanvas::SetShown(bool shown) {
    // Repeated calls with the same value do not restart the fade. _isShown starts false, so Hide()
    // before any Show() does nothing.
    if (std::exchange(_isShown, shown) == shown) return;
    // Stops an opposite fade still under way, which would compete for the same alpha.
    Tweens::Kill(Get<CanvasGroup>());
    Tweens::Fade(Get<CanvasGroup>(), shown ? 1.f : 0.f, 0.5f);
}

}  // namespace game
