/*
 * Finds a string in the wording for an input device and puts the names of that device's controls
 * into its placeholders. A variant is tried first, then the plain string.
 */
#include "story/tutorials/DeviceWording.h"

#include "core/strings/StringManager.h"
#include "engine/input/Input.h"
#include "platform/Device.h"

namespace game {
namespace {

/// What is printed on the control that input.json binds first to an action.
struct ControlName {
    std::string_view placeholder, keyboard, gamepad, playStation;
};

constexpr ControlName kControlNames[] = {
    {"{Enter}", "Enter", "A", "×"},         {"{EndPath}", "Space", "X", "□"},
    {"{SwitchCharacter}", "Tab", "Y", "△"}, {"{StopSelection}", "Backspace", "B", "○"},
    {"{Boost}", "Shift", "RT", "R2"},
};

std::string_view VariantOf(InputDevice device) {
    if (device == InputDevice::Touch) return "_Touch";
    // Keyboards and gamepads take the "_Pen" variant too.
    return device == InputDevice::Mouse ? "" : "_Pen";
}

void Fill(std::string& text, std::string_view placeholder, std::string_view name) {
    const std::string marked = fmt::format("<color=#ffcb3d>{}</color>", name);
    // The search goes on behind the inserted text, so a name that held the placeholder itself
    // could not loop for ever.
    for (size_t at = 0; (at = text.find(placeholder, at)) != text.npos; at += marked.size()) {
        text.replace(at, placeholder.size(), marked);
    }
}

}  // namespace

InputDevice CurrentDevice() {
    if (Input::LastDevice() != InputDevice::None) return Input::LastDevice();
    return platform::Device::IsPhone() ? InputDevice::Touch : InputDevice::Mouse;
}

std::string WordedFor(InputDevice device, qm_string id) {
    const StringManager& strings = *StringManager::Instance();
    std::string text = strings.GetString(fmt::format("{}{}", NameOf(id), VariantOf(device)));
    // An empty result counts as having no such variant.
    if (text.empty()) text = strings.GetString(id);

    const bool keys = device == InputDevice::Keyboard;
    Fill(text, "{Move}", strings.GetString(keys ? qm_string::MoveWithKeys : qm_string::MoveWithStick));
    for (const ControlName& control : kControlNames) {
        // A PlayStation pad turns "{EndPath}" into "□", a keyboard into "Space", and every other
        // device into "X".
        const std::string_view button = device == InputDevice::PlayStationPad ? control.playStation : control.gamepad;
        Fill(text, control.placeholder, keys ? control.keyboard : button);
    }
    return text;
}

}  // namespace game
