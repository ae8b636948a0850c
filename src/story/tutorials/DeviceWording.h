/// Words a string for the device in the player's hands.
#pragma once

#include <string>

#include "core/strings/qm_string.h"
#include "engine/input/Controls.h"

namespace game {

/// The device used last or, before any, the one that the machine is made for.
engine::InputDevice CurrentDevice();

/// The string's "_Touch" or "_Pen" variant where it has one, with "{EndPath}" and the like replaced by the name of the
/// key or button.
std::string WordedFor(engine::InputDevice device, qm_string id);

}  // namespace game
