/*
 * Builds named actions and axes from a JSON table and refreshes them from the devices once per
 * frame. Control names are turned into typed values while loading, so a misspelt one throws there
 * and not during play. Each frame the actions are updated first, because an axis is worked out
 * from two of them.
 */
#include "engine/input/ActionMap.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) {
    throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
}

Key ParseKey(const std::string& name) {
    // Key shares its numbering with SDL's scancodes, so the result is cast directly. SDL answers
    // an unknown name with 0, its unknown scancode.
    const auto key = static_cast<Key>(SDL_GetScancodeFromName(name.c_str()));
    if (key == Key::None || key >= Key::Count) ThrowUnknown("key", name);
    return key;
}

/// The left button is missing on purpose: it is the pointer.
MouseButton ParseMouseButton(const std::string& name) {
    if (name == "right") return MouseButton::Right;
    if (name == "middle") return MouseButton::Middle;
    ThrowUnknown("mouse button", name);
}

PadButton ParsePadButton(const std::string& name) {
    // SDL treats the triggers as axes, so its button lookup does not know these two names.
    if (name == "lefttrigger") return PadButton::LeftTrigger;
    if (name == "righttrigger") return PadButton::RightTrigger;
    const int button = SDL_GameControllerGetButtonFromString(name.c_str());
    // SDL returns -1 for an unknown name. Buttons numbered after the D-pad's right one are refused
    // too.
    if (button < 0 || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ThrowUnknown("gamepad button", name);
    return static_cast<PadButton>(button);
}

PadAxis ParsePadAxis(const std::string& name) {
    const int axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis < 0 || axis > SDL_CONTROLLER_AXIS_RIGHTY) ThrowUnknown("stick axis", name);
    return static_cast<PadAxis>(axis);
}

template <class Control>
std::vector<Control> ParseList(const Json& binding, const char* device, Control (*parse)(const std::string&)) {
    std::vector<Control> controls;
    // A device that the binding leaves out gives an empty list.
    for (const Json& name : binding.value(device, Json::array())) controls.push_back(parse(name.get<std::string>()));
    return controls;
}

// Keys that an open text field needs for itself. The ones listed here still drive actions during
// text entry.
bool EditsText(Key key) {
    return key != Key::Return && key != Key::KeypadEnter && key != Key::Escape && key != Key::Tab &&
           key != Key::UpArrow && key != Key::DownArrow;
}

}  // namespace

ActionMap::ActionMap(const Json& table) {
    for (const auto& [name, binding] : table.at("actions").items()) {
        _actions[name] = {.keys = ParseList(binding, "keys", ParseKey),
                          .mouseButtons = ParseList(binding, "mouse", ParseMouseButton),
                          .padButtons = ParseList(binding, "pad", ParsePadButton)};
    }
    for (const auto& [name, binding] : table.at("axes").items()) {
        const AxisBinding& axis = _axes[name] = {.negative = binding.at("negative").get<std::string>(),
                                                 .positive = binding.at("positive").get<std::string>(),
                                                 .stick = ParsePadAxis(binding.at("stick").get<std::string>())};
        // The actions are loaded by now, so a bad name is caught here and the lookups in Advance
        // cannot fail on it.
        for (const std::string& action : {axis.negative, axis.positive}) {
            if (!_actions.contains(action)) ThrowUnknown("input action", action);
        }
    }
}

void ActionMap::Advance(const Devices& devices) {
    for (auto& [name, action] : _actions) action.state.Show(action.IsHeld(devices));
    for (auto& [name, axis] : _axes) {
        const int buttons = Action(axis.positive).Held() - Action(axis.negative).Held();
        // Buttons override the stick: with only the positive action held, the axis is 1. With both
        // held, 1 - 1 gives 0, and the stick's value is used as if neither were pressed.
        axis.value = buttons != 0 ? static_cast<float>(buttons) : devices[axis.stick];
    }
}

ButtonState& ActionMap::Action(std::string_view name) {
    const auto found = _actions.find(name);
    if (found == _actions.end()) ThrowUnknown("input action", name);
    return found->second.state;
}

float ActionMap::Axis(std::string_view name) const {
    const auto found = _axes.find(name);
    if (found == _axes.end()) ThrowUnknown("input axis", name);
    return found->second.value;
}

bool ActionMap::ActionBinding::IsHeld(const Devices& devices) const {
    const auto held = [&devices](auto control) { return devices[control].Held(); };
    // Text entry holds back only keys; mouse and gamepad buttons bound to the same action still
    // count.
    const auto keyHeld = [&](Key key) { return held(key) && !(devices.textEntry && EditsText(key)); };
    return std::ranges::any_of(keys, keyHeld) || std::ranges::any_of(mouseButtons, held) ||
           std::ranges::any_of(padButtons, held);
}

}  // namespace engine
