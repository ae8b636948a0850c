#include "driver/program/SavedProgress.h"

#include "core/config/ConfigTools.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/TextTools.h"

namespace driver {
namespace {

using namespace game;

/// The game reads these as numbers with a fraction, and an integer stored under one of them as absent.
constexpr std::array kFloatKeys{PlayerPrefString::MUSICVOL, PlayerPrefString::SOUNDVOL,
                                PlayerPrefString::TOTALGAMETIME};

}  // namespace

void SavedProgress::Store() const {
    const ConfigTools::LevelListData& catalogue = ConfigTools::GetLevelList();
    for (const ConfigTools::LevelData& level : catalogue.GetLevels(true)) {
        if (level._levelIndex >= won) break;
        SaveManager::SetLevelPlayed(level.BareName());
        SaveManager::SetLevelStars(level.BareName(), std::ranges::count(starless, level.BareName()) > 0 ? 0 : 1);
        SaveManager::UpdateSecretUnlockStatus();
        if (!level._playStoryBefore.empty()) SaveManager::SetStoryPlayed(level._playStoryBefore);
    }
    if (won > 0) SaveManager::SetCurrentStage(std::min(won + 1, catalogue.GetLevelCount(false)));

    for (const std::string& preference : preferences) {
        const size_t equals = preference.find('=');
        const auto value =
            equals == preference.npos ? std::nullopt : TextTools::ParseInt(preference.substr(equals + 1));
        if (!value) throw std::runtime_error("a preference is written KEY=NUMBER, not " + preference);
        const std::string key = preference.substr(0, equals);
        if (std::ranges::find(kFloatKeys, key) != kFloatKeys.end()) {
            PPrefWrapper::SetFloat(key, static_cast<float>(*value));
        } else {
            PPrefWrapper::SetInt(key, *value);
        }
    }
}

}  // namespace driver
