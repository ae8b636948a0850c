/// Reads a JSON file of sound effects, each under its clip's name, as recipes.
#pragma once

#include <string_view>

#include "sound/Recipe.h"

namespace tools {

std::vector<Recipe> ReadRecipeBook(std::string_view json);

}  // namespace tools
