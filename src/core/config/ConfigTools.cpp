/*
 * Reads the game's tables and hands out their values. The mode switches are parsed again at each
 * lookup, so an edit to the file shows at the next call, whereas the level tables are kept in
 * function statics from their first use.
 */
#include "core/config/ConfigTools.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/tools/Paths.h"
#include "engine/base/Resources.h"
#include "level/control/GameControl.h"
#include "platform/storage/Files.h"

namespace game::ConfigTools {
namespace {

constexpr int kIndent = 4;

// A failure is logged and answered with a list built from null. GetLevelList keeps that result, so
// the file is not tried again in this run.
LevelListData ReadLevelList() {
    try {
        return LevelListData(Resources::ReadJson("level_select"));
    } catch (const std::exception& failure) {
        Log::Error("[ConfigTools] Could not read the level catalogue: {}", failure.what());
        return LevelListData(Json());
    }
}

}  // namespace

Json GetConfig() {
    const Json config = Json::parse(Resources::ReadText("mode_config").value_or(""), nullptr,
                                    /*allow_exceptions=*/false, /*ignore_comments=*/true);
    return config.is_object() ? config : Json();
}

std::optional<Json> GetValue(std::string_view key) {
    const Json config = GetConfig();
    // On a null config find gives end(), so a missing file looks like an absent key.
    const auto found = config.find(std::string(key));
    if (found == config.end()) return std::nullopt;
    return std::make_optional(*found);
}

std::optional<int> GetInt(std::string_view key) {
    const std::optional<Json> value = GetValue(key);
    if (!value || !value->is_number()) return std::nullopt;
    // A number beyond an int, as 1e10 or 5000000000, counts as the nearest one that fits.
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    // Fractions are cut towards zero, so 1.9 counts as 1 and turns a switch on. A JSON true is no
    // number and never gets here.
    return static_cast<int>(std::clamp(std::trunc(value->get<double>()), kLowest, kHighest));
}

void SaveConfig(const Json& config) {
    platform::Files::WriteAtomically(Paths::GetResourcePath("mode_config.txt"), config.dump(kIndent));
}

void PopulateGameControlModes(GameControl& /*gameControl*/) {
    if (GetConfig().is_null()) {
        Log::Warning("[ConfigTools] Config file not found/could not be read!");
        return;
    }
    // An empty optional does not equal 1, so an absent key turns its switch off, while an absent
    // maxStartingScore leaves the present value.
    GameControl::PointsMode = GetInt("showPoints") == 1;
    GameControl::CrystalIsStarsMode = GetInt("crystalIsStar") == 1;
    GameControl::ShieldForBoth = GetInt("shieldForBoth") == 1;
    GameControl::FreezeImmediately = GetInt("freezeImmediately") == 1;
    GameControl::MaxStartingScore = GetInt("maxStartingScore").value_or(GameControl::MaxStartingScore);
}

const LevelConfigFile& GetLevelConfig() {
    static const LevelConfigFile LevelConfig(Resources::ReadText("level_config").value_or(""));
    return LevelConfig;
}

const LevelListData& GetLevelList() {
    static const LevelListData LevelList = ReadLevelList();
    return LevelList;
}

}  // namespace game::ConfigTools
