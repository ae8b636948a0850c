/*
 * Prepares the saved state that the loading scene starts from, so that a run can begin inside a
 * level without passing through the map. A level found in the normal list goes in by its stage
 * number; a level outside it goes in by its name, as an override.
 */
#include "driver/program/LevelDoor.h"

#include "core/config/ConfigTools.h"
#include "core/config/StagesManager.h"
#include "core/prefs/SaveManager.h"
#include "engine/scene/Scenes.h"
#include "level/flow/LevelSequence.h"
#include "levelselect/map/LevelSelectInitializer.h"

namespace driver {

using namespace game;

std::string OpenLevelDoor(const std::string& level) {
    if (!Scenes::Exists(level)) throw std::runtime_error("there is no level " + level);
    // Its start hook would open the title screen or the map, which a player has left behind by now.
    LevelSelectInitializer::CreateStagesManager(/*unlockAllLevels=*/false)->SetEnabled(false);

    const auto& normal = ConfigTools::GetLevelList().GetLevels(false);
    const auto& all = ConfigTools::GetLevelList().GetLevels(true);
    // The stage is the place in the normal list counted from one, so the third entry gives stage
    // 3.
    if (const auto found = std::ranges::find(normal, level, &ConfigTools::LevelData::BareName); found != normal.end()) {
        const int stage = static_cast<int>(found - normal.begin()) + 1;
        LevelSequence::GenerateSequenceObject(stage);
        SaveManager::SetCurrentPlayingStage(stage);
        SaveManager::ClearLevelToLoadOverride();
    } else {
        // A level in neither list leaves the current playing stage as it was and sets just the
        // override.
        const auto secret = std::ranges::find(all, level, &ConfigTools::LevelData::BareName);
        if (secret != all.end()) SaveManager::SetCurrentPlayingStage(secret->_manualLevelNumber);
        SaveManager::SetLevelToLoadOverride(level);
    }
    return "LoadingScene";
}

}  // namespace driver
