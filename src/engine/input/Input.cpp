/*
 * Answers the game's questions about input from one shared set of devices and one action map. In
 * the input phase BeginFrame advances the devices and then the actions, which are worked out from
 * them. The queries that follow read that result until the next frame begins.
 */
#include "engine/input/Input.h"

#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Devices devices;
std::optional<ActionMap> actionMap;

// Reads the table at first use, and again at the first use after a Reset. If the table is faulty
// the map stays empty, so the next call tries again.
ActionMap& Actions() {
    if (!actionMap) {
        const Json table = Resources::ReadJson("input");
        try {
            actionMap.emplace(table);
        } catch (const std::exception& fault) {
            throw ResourceError(fmt::format("input.json: {}", fault.what()));
        }
    }
    return *actionMap;
}

void BeginFrame() {
    devices.Advance();
    Actions().Advance(devices);
}

void Reset() {
    // This also drops reports still waiting to show and turns text entry off.
    devices = {};
    actionMap.reset();
}

const FrameTask frameTask{Phase::Input, &BeginFrame};
const FrameTask resetTask{Phase::Reset, &Reset};

}  // namespace

Devices& InputSystem::GetDevices() {
    return devices;
}

bool Input::Pressed(std::string_view action) {
    return Actions().Action(action).Pressed();
}

bool Input::Held(std::string_view action) {
    return Actions().Action(action).Held();
}

bool Input::Released(std::string_view action) {
    return Actions().Action(action).Released();
}

float Input::Axis(std::string_view axis) {
    return Actions().Axis(axis);
}

void Input::Consume(std::string_view action) {
    // Only the press goes: the action still reads as held, and its release still shows later.
    Actions().Action(action).HidePress();
}

std::span<const Touch> Input::Touches() {
    // The span points into a list that the next frame rebuilds, so it must not be kept.
    return devices.Touches();
}

Vec2 Input::MousePosition() {
    return devices.PointerPosition();
}

bool Input::MousePressed(MouseButton button) {
    return devices[button].Pressed();
}

bool Input::MouseHeld(MouseButton button) {
    return devices[button].Held();
}

bool Input::MouseReleased(MouseButton button) {
    return devices[button].Released();
}

Vec2 Input::MouseWheel() {
    return devices.Wheel();
}

bool Input::KeyPressed(Key key) {
    return devices[key].Pressed();
}

bool Input::KeyHeld(Key key) {
    return devices[key].Held();
}

bool Input::KeyReleased(Key key) {
    return devices[key].Released();
}

bool Input::KeyTyped(Key key) {
    return devices.Typed(key);
}

bool Input::AnyPressed() {
    return devices.AnyPressed();
}

void Input::SetTextEntry(bool on) {
    devices.textEntry = on;
}

bool Input::IsTextEntryOn() {
    return devices.textEntry;
}

std::string_view Input::TypedText() {
    // The view lasts only until the next frame replaces the string.
    return devices.Text();
}

InputDevice Input::LastDevice() {
    return devices.LastUsed();
}

}  // namespace engine
