/// Colours as hexadecimal text.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace game::ColourTools {

/// "RRGGBB", without alpha.
std::string ColorToHex(Color color);

/// From "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Any other text gives a warning and opaque white.
Color HexToColor(std::string_view hex);

}  // namespace game::ColourTools
