/// The player's hands: everything the driver does to the game goes in through SDL's events.
#pragma once

#include <string>

#include "engine/window/Sdl.h"

namespace driver {

class Hands {
public:
    /// The pointer is a finger on a touch screen, and otherwise the mouse.
    explicit Hands(bool touchScreen) : _touchScreen(touchScreen) {}

    // Positions are screen pixels from the lower left corner.
    void MovePointer(engine::Vec2 position);
    void PressPointer();
    void ReleasePointer();

    /// By SDL's names; "Left Alt+Return" is two keys together. Throws on a name it does not know, as does SetButton.
    void SetKeys(const std::string& names, bool down);
    /// One key, whatever its name holds; a name of one character is also typed, as text.
    void SetKey(const std::string& name, bool down) { SendKey(name, down); }
    void SetButton(const std::string& name, bool down);
    /// The left stick; right and up are positive.
    void SetStick(engine::Vec2 deflection);

    void ResizeWindow(engine::IVec2 size);
    void SetFocus(bool focused);
    void CloseWindow();

private:
    void SendFinger(Uint32 type) const;
    void SendMouseButton(bool down) const;
    void SendKey(const std::string& name, bool down);
    engine::IVec2 MousePoint() const;
    /// Plugs a virtual gamepad in when it is first needed.
    SDL_Joystick* Pad();

    bool _touchScreen;
    bool _pointerDown = false;
    engine::Vec2 _pointer{0.f};
    bool _altDown = false;
    engine::Sdl::GamepadPtr _pad;
};

}  // namespace driver
