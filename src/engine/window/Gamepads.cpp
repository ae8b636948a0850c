/*
 * Turns SDL's controller events into reports to the devices, which are told the kind of pad but
 * not which one it was. A pad has to be opened before SDL reports its buttons and axes, and _pads
 * owns it under its instance id until it is removed. Triggers arrive as axes and leave as buttons,
 * while sticks are scaled to the range -1 to 1.
 */
#include "engine/window/Gamepads.h"

namespace engine {
namespace {

// A trigger counts as pressed from just over half way: a raw 16384 of 32767 is enough, 16383 is
// not.
constexpr float kTriggerPulled = 0.5f;

// Handle and HandleAxis cast SDL's numbers to these enums, so the values have to match.
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightY) == SDL_CONTROLLER_AXIS_RIGHTY);

}  // namespace

void Gamepads::Handle(const SDL_Event& event, Devices& devices) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an arrival, SDL gives a device index, which can change as pads come and go. The
            // later events carry the instance id, so that is the key. A pad that cannot be opened
            // is passed over.
            if (Sdl::GamepadPtr pad{SDL_GameControllerOpen(event.cdevice.which)}) {
                _pads[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)] = std::move(pad);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here the event already holds the instance id. Erasing the entry closes the pad.
            _pads.erase(event.cdevice.which);
            devices.ReleasePad();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The cast is good up to the last d-pad button; SDL's further ones, such as paddles,
            // are left out.
            if (event.cbutton.button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) break;
            devices.ReportPadButton(static_cast<PadButton>(event.cbutton.button), event.cbutton.state == SDL_PRESSED,
                                    KindOf(event.cbutton.which));
            break;
        case SDL_CONTROLLERAXISMOTION: HandleAxis(event.caxis, devices); break;
    }
}

void Gamepads::HandleAxis(const SDL_ControllerAxisEvent& event, Devices& devices) const {
    // The raw range is lopsided: -32768 / 32767 falls just below -1 and is clamped.
    const float value = std::max(-1.f, static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX);
    const InputDevice kind = KindOf(event.which);
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return devices.ReportPadButton(PadButton::LeftTrigger, value > kTriggerPulled, kind);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return devices.ReportPadButton(PadButton::RightTrigger, value > kTriggerPulled, kind);
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_RIGHTX: return devices.ReportPadAxis(static_cast<PadAxis>(event.axis), value, kind);
        case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL's vertical axes grow downwards; the sign is turned so that pushing a stick up is
        // positive.
        case SDL_CONTROLLER_AXIS_RIGHTY: return devices.ReportPadAxis(static_cast<PadAxis>(event.axis), -value, kind);
    }
}

InputDevice Gamepads::KindOf(SDL_JoystickID id) const {
    const auto pad = _pads.find(id);
    // An id with no open pad still gets an answer, the general kind.
    if (pad == _pads.end()) return InputDevice::Gamepad;
    switch (SDL_GameControllerGetType(pad->second.get())) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return InputDevice::PlayStationPad;
        default: return InputDevice::Gamepad;
    }
}

}  // namespace engine
