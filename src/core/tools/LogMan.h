/// Debug messages that are logged only when their category is switched on.
#pragma once

#include <string_view>

namespace game::LogMan {

enum class Category {
    LevelLoad,  ///< On when the preference "LEVELLOADDEBUG" exists.
};

/// Decided at the first test of each category, for the rest of the run.
bool CanLog(Category category);
void Log(Category category, std::string_view text);

}  // namespace game::LogMan
