/*
 * Turns the driver's gestures into SDL input: pointer, key and window events are pushed to SDL's
 * queue, while gamepad input goes through a virtual joystick. The pointer is either a mouse or a
 * single finger, chosen at construction, and its last position is kept so that a press or release
 * happens where it was last moved. Positions come in from the lower left and are flipped to SDL's
 * upper left on the way out.
 */
#include "driver/program/Hands.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "engine/window/Screen.h"

namespace driver {

using namespace engine;

namespace {

void Send(SDL_Event event) {
    // SDL_PushEvent returns 0 for an event that a filter dropped, and only a negative result is an
    // error.
    if (SDL_PushEvent(&event) < 0) Sdl::Fail("cannot send an event");
}

void SendWindowEvent(Uint8 kind, IVec2 data = {0, 0}) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = kind, .data1 = data.x, .data2 = data.y}});
}

Uint8 ToState(bool down) {
    return down ? SDL_PRESSED : SDL_RELEASED;
}

Sint16 ToAxis(float value) {
    // Full deflection maps to -32767 and 32767, so both directions reach equally far; anything
    // beyond is clamped before the cast.
    return static_cast<Sint16>(std::clamp(value, -1.f, 1.f) * SDL_JOYSTICK_AXIS_MAX);
}

}  // namespace

void Hands::MovePointer(Vec2 position) {
    _pointer = position;
    // A mouse reports each move, but a finger only while it touches. A lifted finger just has its
    // position stored for the next press.
    if (!_touchScreen) {
        Send({.motion = {.type = SDL_MOUSEMOTION, .x = MousePoint().x, .y = MousePoint().y}});
    } else if (_pointerDown) {
        SendFinger(SDL_FINGERMOTION);
    }
}

void Hands::PressPointer() {
    _pointerDown = true;
    _touchScreen ? SendFinger(SDL_FINGERDOWN) : SendMouseButton(true);
}

void Hands::ReleasePointer() {
    _pointerDown = false;
    _touchScreen ? SendFinger(SDL_FINGERUP) : SendMouseButton(false);
}

void Hands::SetKeys(const std::string& names, bool down) {
    std::istringstream stream(names);
    // Keys are sent in the order written, for release as well as for press. A key whose own name
    // contains '+' would be cut apart here; SetKey sends such a name whole.
    for (std::string name; std::getline(stream, name, '+');) SendKey(name, down);
}

void Hands::SetButton(const std::string& name, bool down) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    const SDL_GameControllerAxis trigger = SDL_GameControllerGetAxisFromString(name.c_str());
    if (button != SDL_CONTROLLER_BUTTON_INVALID) {
        SDL_JoystickSetVirtualButton(Pad(), button, ToState(down));
    } else if (trigger >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        SDL_JoystickSetVirtualAxis(Pad(), trigger, ToAxis(down ? 1.f : -1.f));
    } else {
        throw std::runtime_error(fmt::format("unknown gamepad button \"{}\"", name));
    }
}

void Hands::SetStick(Vec2 deflection) {
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTX, ToAxis(deflection.x));
    // SDL's vertical axis grows downwards, so up is sent as a negative value.
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTY, ToAxis(-deflection.y));
}

void Hands::ResizeWindow(IVec2 size) {
    SendWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, size);
}

void Hands::SetFocus(bool focused) {
    SendWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void Hands::CloseWindow() {
    Send({.type = SDL_QUIT});
}

void Hands::SendFinger(Uint32 type) const {
    // SDL gives touch positions as fractions of the window: on a 400 x 800 screen, (200, 200)
    // becomes 0.5 across and 0.75 down.
    const Vec2 fraction = _pointer / Vec2(Screen::Size());
    Send({.tfinger = {.type = type, .touchId = 1, .fingerId = 1, .x = fraction.x, .y = 1.f - fraction.y}});
}

void Hands::SendMouseButton(bool down) const {
    Send({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = SDL_BUTTON_LEFT,
                     .state = ToState(down),
                     .x = MousePoint().x,
                     .y = MousePoint().y}});
}

void Hands::SendKey(const std::string& name, bool down) {
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    if (key == SDL_SCANCODE_UNKNOWN) throw std::runtime_error(fmt::format("unknown key \"{}\"", name));
    // Updated before the modifiers are built, so pressing Alt already carries the Alt flag and
    // releasing it no longer does. Later keys carry the flag until then.
    if (key == SDL_SCANCODE_LALT || key == SDL_SCANCODE_RALT) _altDown = down;
    const auto modifiers = static_cast<Uint16>(_altDown ? KMOD_LALT : KMOD_NONE);
    Send({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                  .state = ToState(down),
                  .keysym = {.scancode = key, .mod = modifiers}}});
    if (down && name.size() == 1) Send({.text = {.type = SDL_TEXTINPUT, .text = {name.front()}}});
}

IVec2 Hands::MousePoint() const {
    // On a screen 720 pixels high, a pointer at y = 100 is sent as y = 620.
    return glm::round(Vec2(_pointer.x, static_cast<float>(Screen::Height()) - _pointer.y));
}

SDL_Joystick* Hands::Pad() {
    if (!_pad) {
        // No window ever has the focus here, and without it SDL would drop the pad's events.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // A failed attach gives a negative index, which makes the open fail too, so the check
        // below covers both.
        _pad.reset(SDL_GameControllerOpen(SDL_JoystickAttachVirtual(
            SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0)));
        if (!_pad) Sdl::Fail("cannot plug in a virtual gamepad");
        // SDL takes an axis's first reading for its resting place, so let it read the pad untouched.
        SetButton("lefttrigger", false);
        // SetButton calls Pad again, which ends there because _pad is already set.
        SetButton("righttrigger", false);
        SDL_JoystickUpdate();
    }
    return SDL_GameControllerGetJoystick(_pad.get());
}

}  // namespace driver
