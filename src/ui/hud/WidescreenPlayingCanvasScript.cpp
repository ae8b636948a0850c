/*
 * Keeps the prompts of the wide display right for the input device and the state of play. OnStart
 * shows the saved prompt type; after that OnUpdate changes the group when the device changes, and
 * rewrites a label only when a state read from GameControl differs from the one remembered. It
 * needs the PlayingCanvasScript on the same object, through which it keeps the settings button
 * available.
 */
#include "ui/hud/WidescreenPlayingCanvasScript.h"

#include "core/constants/Tags.h"
#include "core/prefs/SaveManager.h"
#include "core/strings/InitTMP.h"
#include "core/tools/GeneralTools.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "level/control/GameControl.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game {

using Constants::PromptsTypes;

REGISTER_COMPONENT(WidescreenPlayingCanvasScript);

namespace {

constexpr float kFadeOut = 0.5f;  ///< Seconds.

void Show(InitTMP& label, qm_string id) {
    label.text = NameOf(id);
    label.InitText();
}

}  // namespace

void WidescreenPlayingCanvasScript::Describe(Fields<WidescreenPlayingCanvasScript>& fields) {
    using Self = WidescreenPlayingCanvasScript;
    fields.Add("controllerPrompts", &Self::controllerPrompts)
        .Add("keyboardPrompts", &Self::keyboardPrompts)
        .Add("controllerPromptsPs", &Self::controllerPromptsPs)
        .Add("_legend", &Self::_legend)
        .Add("_endPathText", &Self::_endPathText)
        .Add("_erasePathText", &Self::_erasePathText);
}

void WidescreenPlayingCanvasScript::Close() {
    Tweens::Fade(Get<CanvasGroup>(), 0.f, kFadeOut).SetUnscaled().OnComplete([this] { CloseSelf(); });
}

void WidescreenPlayingCanvasScript::OnStart() {
    ShowPrompts(SaveManager::GetButtonPromptsType());
}

void WidescreenPlayingCanvasScript::OnUpdate() {
    GeneralTools::HandleControllerPress(promptsType, [this](PromptsTypes type) { ShowPrompts(type); });
    UpdateTexts();

    // Tutorials give a wide screen only its Play button back, but a player with just a mouse must be able to pause.
    using enum PlayingCanvasScript::UIElements;
    auto* display = Get<PlayingCanvasScript>();
    if (display->GetUiElements(PLAY)->IsActive()) display->SetAvailability(SETTINGS, true);
    // In a window turned upright the legend would cover the level.
    _legend->SetActive(GeneralTools::IsWidescreen() && Input::LastDevice() != InputDevice::Touch);
}

void WidescreenPlayingCanvasScript::ShowPrompts(PromptsTypes type) {
    promptsType = type;
    // A value without a name in the enum leaves the groups as they were, rather than hiding all
    // three.
    if (EnumName(type).empty()) return;
    keyboardPrompts->SetActive(type == PromptsTypes::KEYBOARD);
    controllerPrompts->SetActive(type == PromptsTypes::CONTROLLER_XBOX);
    controllerPromptsPs->SetActive(type == PromptsTypes::CONTROLLER_PS);
}

void WidescreenPlayingCanvasScript::UpdateTexts() {
    const auto control = GameControl::Instance();
    if (!control || !_endPathText || !_erasePathText) return;
    const bool ready = control->ReadyToMove();
    const bool anyReady = control->IsAnyBeePathReady();
    // Boost is offered only while a red bee moves as the level's sole bee.
    const bool canBoost = control->IsMoving() && control->GetBee(Tags::RED) && control->bees.size() == 1;

    // The remembered states start as false, so the labels keep the texts they came with until a
    // state first becomes true.
    if (std::exchange(_previousReadyToMoveState, ready) != ready) {
        Show(*_endPathText, ready ? qm_string::Play : qm_string::EndPath);
    }
    if (std::exchange(_previousAnyBeeReady, anyReady) != anyReady) {
        Show(*_erasePathText, anyReady ? qm_string::Erase : qm_string::CancelSelection);
    }
    // Has to follow the `ready` test, since both write to the same label. If `ready` falls in the
    // frame in which boosting becomes possible, "EndPath" is written first and "Boost" replaces
    // it.
    if (std::exchange(_previousCanBoost, canBoost) != canBoost) {
        Show(*_endPathText, canBoost ? qm_string::Boost : qm_string::Play);
        ShowBoostKey(canBoost);
    }
}

// Swaps the key in all three groups, not just the visible one, so that a later change of device
// shows the right key. Each group must have children named "EndPath" and "Boost".
void WidescreenPlayingCanvasScript::ShowBoostKey(bool boost) {
    for (const Object* prompts : {keyboardPrompts, controllerPrompts, controllerPromptsPs}) {
        prompts->FindChild("EndPath")->SetActive(!boost);
        prompts->FindChild("Boost")->SetActive(boost);
    }
}

}  // namespace game
