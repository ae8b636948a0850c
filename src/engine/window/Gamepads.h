/// The gamepads that are plugged in. All of them drive the one player.
#pragma once

#include <map>

#include "engine/input/Devices.h"
#include "engine/window/Sdl.h"

namespace engine {

class Gamepads {
public:
    /// Opens and closes pads as they come and go, and reports their buttons and sticks. Other events are ignored.
    void Handle(const SDL_Event& event, Devices& devices);

private:
    void HandleAxis(const SDL_ControllerAxisEvent& event, Devices& devices) const;
    InputDevice KindOf(SDL_JoystickID id) const;

    Sdl::Subsystem _subsystem{SDL_INIT_GAMECONTROLLER, "cannot look for gamepads"};
    std::map<SDL_JoystickID, Sdl::GamepadPtr> _pads;
};

}  // namespace engine
