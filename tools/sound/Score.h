/// Reads a file of ABC tunes, the melodies and pads of one place, as recipes.
#pragma once

#include <string_view>

#include "sound/Recipe.h"

namespace tools {

/// The clips are named `folder`/Melody1, `folder`/Pad1 and so on, after each tune's R: field.
std::vector<Recipe> ReadScore(std::string_view abc, const std::string& folder);

}  // namespace tools
