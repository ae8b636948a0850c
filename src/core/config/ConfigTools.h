/// The three tables that decide how the game plays: "mode_config", "level_config" and "level_select".
#pragma once

#include <optional>
#include <string_view>

#include "core/config/LevelConfigFile.h"
#include "core/config/LevelListData.h"

namespace game {
class GameControl;
}

namespace game::ConfigTools {

/// The game-mode switches, read afresh. Null when the file is missing or holds no JSON object.
Json GetConfig();
/// None when the key is absent.
std::optional<Json> GetValue(std::string_view key);
/// None when the key is absent or holds no number. A switch is on when this is 1.
std::optional<int> GetInt(std::string_view key);
/// An authoring step: writes the switches into the working folder's resource directory.
void SaveConfig(const Json& config);

/// Sets the controller's class-wide switches. Without a readable file they keep their defaults.
void PopulateGameControlModes(GameControl& gameControl);

// Each is read once and kept for the run.
const LevelConfigFile& GetLevelConfig();
const LevelListData& GetLevelList();

}  // namespace game::ConfigTools
