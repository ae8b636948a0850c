/// The side of the input that the frame loop and tests see. Game code reads Input.h instead.
#pragma once

#include "engine/input/Devices.h"

namespace engine::InputSystem {

/// Where hardware reports go.
Devices& GetDevices();

/// Makes the reports since the previous call this frame's input.
void BeginFrame();

/// Forgets everything that is held, and the last used device.
void Reset();

}  // namespace engine::InputSystem
