/// The side of the input that the event pump and tests see. Game code reads Input.h instead.
#pragma once

#include "engine/input/Devices.h"

namespace engine::InputSystem {

/// Where hardware reports go. They become the input of the next frame.
Devices& GetDevices();

}  // namespace engine::InputSystem
