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

    // A number is stored as one, anything else as text, such as the level file for "LevelToLoad".
    for (const std::string& preference : preferences) {
        const size_t equals = preference.find('=');
        if (equals == preference.npos || equals == 0) {
            throw std::runtime_error("a preference is written KEY=VALUE, not " + preference);
        }
        const std::string key = preference.substr(0, equals);
        const std::string text = preference.substr(equals + 1);
        if (const auto number = TextTools::ParseInt(text)) {
            if (std::ranges::find(kFloatKeys, key) != kFloatKeys.end()) {
                PPrefWrapper::SetFloat(key, static_cast<float>(*number));
            } else {
                PPrefWrapper::SetInt(key, *number);
            }
        } else {
            PPrefWrapper::SetString(key, text);
        }
    }
}

}  // namespace driver
