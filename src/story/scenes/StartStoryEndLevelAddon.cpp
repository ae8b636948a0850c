/*
 * Decides, at the end of a level, whether a story scene comes next, and loads it if so. A story
 * already played, or one whose scene is absent, makes Begin return false with no state changed.
 * Otherwise it records the new story, generates the next level sequence, and loads the scene last.
 */
#include "story/scenes/StartStoryEndLevelAddon.h"

#include "core/prefs/SaveManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "levelselect/map/LevelScreenshotHolder.h"

namespace game {

REGISTER_COMPONENT(StartStoryEndLevelAddon, EndLevelTransitionAddon);

void StartStoryEndLevelAddon::Describe(Fields<StartStoryEndLevelAddon>& fields) {
    fields.Add("_storyLevel", &StartStoryEndLevelAddon::_storyLevel)
        .Add("_goBackToMenu", &StartStoryEndLevelAddon::_goBackToMenu);
}

bool StartStoryEndLevelAddon::WillRun() {
    return !SaveManager::HasStoryPlayed(_storyLevel);
}

bool StartStoryEndLevelAddon::Begin() {
    // Asked again here, so that Begin gives the right answer even if its caller did not ask
    // WillRun first.
    if (!WillRun()) {
        Log::Info("[SSE] {} has already been played", _storyLevel);
        return false;
    }
    // Before anything is changed, so that the level can still end in its usual way.
    if (!Scenes::Exists(_storyLevel)) {
        Log::Error("There is no scene \"{}\"", _storyLevel);
        Log::Error("[SSELA] Could not start story scene, skipping");
        return false;
    }
    SaveManager::SetHasNewStory();
    if (const auto screenshot = LevelScreenshotHolder::Instance()) screenshot->GetObject()->Destroy();
    GameControl::Instance()->GenerateNextLevelSequence();
    if (_goBackToMenu) PrepareReturnToMenu();
    Scenes::Load(_storyLevel);
    return true;
}

}  // namespace game
