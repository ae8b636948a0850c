/*
 * Makes the newest stage list the only one, trims it to the configured length and opens either the
 * title screen or level selection. Initialize comes first: it destroys any other StagesManager and
 * moves the saved transition flag into a member. OnStart reads that member, unlocks stages and
 * then picks the screen from two saved indices.
 */
#include "core/config/StagesManager.h"

#include "core/config/ConfigTools.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "core/prefs/SaveManager.h"
#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "level/control/HeadsUpDisplay.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/map/LevelSelectionBase.h"
#include "levelselect/title/IntroTutorial.h"

namespace game {
namespace {

constexpr float kLevelSelectionDelay = 1.f;

void BeginLevelSelection() {
    // A story index alone can lead here while the level index is negative; any such value reaches
    // Begin as -1.
    if (auto* controller = World::Find<LevelSelectionBase>())
        controller->Begin(std::max(SaveManager::GetGotoLevelSelectionLevel(), -1));
    // Cleared only after it has been read, and even if no controller was found, so one request is
    // used at most once.
    SaveManager::ClearGotoLevelSelectionLevel();
}

}  // namespace

REGISTER_COMPONENT(StagesManager);

void StagesManager::SingleStageData::Describe(Fields<SingleStageData>& fields) {
    fields.Add("stageNum", &SingleStageData::stageNum)
        .Add("twoStarPts", &SingleStageData::twoStarPts)
        .Add("threeStarPts", &SingleStageData::threeStarPts)
        .Add("levelSequence", &SingleStageData::levelSequence);
}

void StagesManager::Describe(Fields<StagesManager>& fields) {
    fields.Add("masterStageList", &StagesManager::masterStageList)
        .Add("enableAllLevels", &StagesManager::enableAllLevels);
}

void StagesManager::Initialize() {
    // At once, so that Instance() stops answering with an old list.
    for (StagesManager* other : World::FindAll<StagesManager>()) {
        if (other != this) other->GetObject()->DestroyNow();
    }
    // The saved flag is cleared at once, and the member carries its value on to OnStart.
    if (SaveManager::GetIsTransitioningLevel()) {
        SaveManager::ClearTransitioningLevel();
        _isTransitioningLevel = true;
    }
    Scenes::KeepAcrossLoads(GetObject());
    DropUnbuiltStages();
}

void StagesManager::DropUnbuiltStages() {
    const std::optional<int> lastLevel = ConfigTools::GetInt("lastLevelToBuild");
    if (!lastLevel) return;
    Log::Info("Config not null");
    // Without the clamp, resize could add blank stages or get a negative count. With 30 stages, 45
    // gives 30, 12 keeps the first 12, and -1 gives 0.
    const int count = std::clamp(*lastLevel, 0, static_cast<int>(masterStageList.size()));
    Log::Info("Last level to build {}", count);
    masterStageList.resize(count);
}

int StagesManager::GetLevelIndexFromName(std::string_view levelName) const {
    const auto found = std::ranges::find_if(masterStageList, [&](const SingleStageData& stage) {
        // Calling front on an empty sequence is undefined, so stages without levels are passed
        // over.
        return !stage.levelSequence.empty() && stage.levelSequence.front()._levelName == levelName;
    });
    return found == masterStageList.end() ? -1 : static_cast<int>(found - masterStageList.begin());
}

void StagesManager::OnStart() {
    if (!_isTransitioningLevel) LevelSequence::DestroySequenceObject();
    UnlockStartingStages();
    // A negative index means that nothing was requested; either one being 0 or more is enough for
    // level selection.
    if (SaveManager::GetGotoLevelSelectionLevel() < 0 && SaveManager::GetGotoStorySelectionIndex() < 0) {
        ShowTitleScreen();
    } else {
        ShowLevelSelection();
    }
}

void StagesManager::UnlockStartingStages() const {
    if (enableAllLevels) {
        // Stages count from 1, so the size is also the number of the last stage that survived the
        // trimming.
        SaveManager::SetCurrentStage(static_cast<int>(masterStageList.size()));
    } else if (PPrefWrapper::GetInt(PlayerPrefString::CURRENTSTAGE) < 1) {
        SaveManager::SetCurrentStage(1);
    }
}

void StagesManager::ShowTitleScreen() {
    Log::Info("[SM] Opening main menu canvas");
    HeadsUpDisplay::Close();
    if (IntroTutorial* title = IntroTutorial::Instance()) title->Begin();
    SaveManager::ClearGotoLevelSelectionLevel();
}

void StagesManager::ShowLevelSelection() {
    if (ScreenFade::Instance()) ScreenFade::Instance()->SetFadeColour(SaveManager::GetLastFadeColour());
    // The controller is looked up when the delayed call runs, not now, and the saved level index
    // stays set until then.
    TweenUtilities::RunAfterFrameAndDelay(BeginLevelSelection, kLevelSelectionDelay);
}

}  // namespace game
