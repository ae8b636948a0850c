/*
 * Works out which world the player is in and runs the camera tour of newly unlocked levels. Both
 * rest on the list of worlds, ordered by their last stage. The tour is a single sequence that
 * shuts the scroller off at the start, then moves to each door in turn. Its last step turns the
 * scroller on again, clears the list of unlocked levels and goes to the player's world.
 */
#include "levelselect/map/LevelSelectionBase.h"

#include "core/prefs/SaveManager.h"
#include "engine/scene/Fields.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/scrolling/MenuLevelSelectController.h"

namespace game {
namespace {

/// Where the camera looks at a door from, within the scroller's column.
Vec2 ViewOf(const LevelSelectDoorway& door) {
    const Vec2 position = door.GetTransform()->Position2D();
    const auto scroller = MenuLevelSelectController::Instance();
    // With no scroller or no snap positions there is no column to keep to, so the camera centres
    // on the door itself.
    if (!scroller || scroller->CameraSnapPositions.empty()) return position;
    // With bounds of 0 and 40, a door at y 55 is viewed from y 40.
    return {scroller->CameraSnapPositions.front()->Position().x,
            std::clamp(position.y, scroller->BottomYBound, scroller->TopYBound)};
}

}  // namespace

REGISTER_COMPONENT(LevelSelectionBase);

void LevelSelectionBase::WorldData::Describe(Fields<WorldData>& fields) {
    fields.Add("_cameraPosition", &WorldData::_cameraPosition)
        .Add("_selectorPosition", &WorldData::_selectorPosition)
        .Add("_lastStageIndex", &WorldData::_lastStageIndex)
        .Add("_nextWorldDoorway", &WorldData::_nextWorldDoorway);
}

void LevelSelectionBase::Describe(Fields<LevelSelectionBase>& fields) {
    fields.Add("_worldData", &LevelSelectionBase::_worldData)
        .Action("ShowcaseUnlockedLevels", &LevelSelectionBase::ShowcaseUnlockedLevels);
}

// Replaces whatever positions the scroller had, so it can be called again without doubling them.
void LevelSelectionBase::PopulateScrollControllerSnap() {
    auto scroller = MenuLevelSelectController::Instance();
    if (!scroller) return;
    scroller->CameraSnapPositions.clear();
    for (const WorldData& world : _worldData) scroller->CameraSnapPositions.push_back(world._cameraPosition);
}

int LevelSelectionBase::GetStartingWorld() const {
    const int stage = SaveManager::GetCurrentPlayingStage();
    Log::Info("CurrentPlayingStage: {}", stage);
    for (int i = 1; i < std::ssize(_worldData); ++i) {
        // A world runs from just after the previous world's last stage up to its own. With last
        // stages 10, 20 and 30, stage 10 gives 0, stage 11 gives 1 and stage 20 gives 1. A stage
        // past 30 matches nothing and falls back to 0.
        if (_worldData[i - 1]._lastStageIndex < stage && stage <= _worldData[i]._lastStageIndex) return i;
    }
    return 0;
}

void LevelSelectionBase::ShowcaseUnlockedLevels() {
    IsShowcasingNewLevels = true;
    // With nothing newly unlocked the tour has no stops, and only its closing step runs.
    std::vector<int> levels = SaveManager::GetNewlyUnlockedLevels().value_or(std::vector<int>());
    std::ranges::sort(levels);
    MenuLevelSelectController::Enable(false);
    Log::Info("[WLS] Disabled in showcase");

    const Sequence tour = Tweens::Sequence(this);
    for (const int level : levels) {
        LevelSelectDoorway* door = LevelSelectDoorway::OfStage(level);
        // Stages without a door are skipped and add no delay to the tour.
        if (!door) continue;
        tour.Append(MenuCamera::MoveTo(ViewOf(*door), 1.f).SetEase(Ease::OutQuart))
            .AppendCallback(door,
                            [door] {
                                door->ShowcaseLevel();
                                Log::Info("[WLS] Unlocking {}", door->GetObject()->Name());
                            })
            .AppendInterval(2.f);
    }
    // The list is cleared here and not when it is read, so it stays in SaveManager until the last
    // door has been shown.
    tour.AppendCallback([this] {
        Log::Info("[WLS] MenuLevelSelectController is now Enabled");
        MenuLevelSelectController::Enable(true);
        SaveManager::ClearNewlyUnlockedLevels();
        MoveToWorldId(GetStartingWorld());
    });
}

}  // namespace game
