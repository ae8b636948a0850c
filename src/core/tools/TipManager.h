/// Tips for the player, one to a line of the text resource "tips".
#pragma once

#include <string>

namespace game::TipManager {

/// Throws `ResourceError` when there are none.
std::string GetRandomTip();

}  // namespace game::TipManager
