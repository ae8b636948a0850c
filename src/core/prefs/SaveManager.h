/// The player's progress and settings, as typed operations over the preferences.
/// Level names come without ".json". Worlds and stages count from 1. A stored value that is malformed or out of range
/// reads as the default or as the nearest valid value.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/constants/Constants.h"

namespace game::SaveManager {

/// The folder of the save file. On a desktop, each user of the store client has their own.
std::filesystem::path GetSaveLocation();
/// Erases every preference and saves at once.
void EraseData();

// Play time, counters and settings.

/// Seconds.
float GetTotalGametime();
void SetTotalGametime(float totaltime);
/// Moves the game controller's unsaved time into the total.
void IncrementTotalGameTime();
int GetDyingTimes();
void SetDyingTimes(int dyingTimes);
bool IsFullscreen();
void SetFullscreen(bool isFullscreen);
Constants::PromptsTypes GetButtonPromptsType();
void SetButtonPromptsType(Constants::PromptsTypes promptType);
/// A stored colour reads back opaque.
Color GetLastFadeColour();
void SetLastFadeColour(Color c);
bool GetHardMode();
void SetHardMode(bool isHard);
bool GetFirstFreezePickup();
void SetFirstFreezePickup();

// Levels.

int GetHighscoreByLevel(std::string_view levelName);
/// Stores the score only if it beats the one before.
void SaveLevelHighScore(std::string_view levelName, int score);
int GetLevelStars(std::string_view levelName);
/// Overwrites, even with fewer stars.
void SetLevelStars(std::string_view levelName, int stars);
/// Whether stars have been stored for the level, be it none.
bool IsLevelComplete(std::string_view levelName);
bool HasLevelPlayed(std::string_view levelName);
void SetLevelPlayed(std::string_view levelName);

int GetAllNormalLevelStars();
int GetStarsByWorld(int worldNumber);
/// The stars of each of the world's levels, in catalogue order.
std::vector<float> GetStarsInWorld(int worldNumber);
/// World 0 counts the secret levels.
int GetCompletedLevelsByWorld(int worldNumber);

// Stages and the level selection.

/// The highest unlocked stage.
int GetCurrentStage();
void SetCurrentStage(int stageNum);
bool IsNewToStage(int stageNum);
/// 0 before any stage has been entered.
int GetCurrentPlayingStage();
void SetCurrentPlayingStage(int stageNum);

/// The level that the level selection shows when it next opens; -2 when none is stored.
int GetGotoLevelSelectionLevel();
void SetGotoLevelSelectionLevel(int levelIndex);
void ClearGotoLevelSelectionLevel();
/// Likewise the story; -1 when none is stored.
int GetGotoStorySelectionIndex();
void SetGotoStorySelection(int storyIndex);
void ClearGotoStorySelectionLevel();

/// The level that the loading scene loads in place of the stage's own; empty when none.
std::string GetLevelToLoadOverride();
void SetLevelToLoadOverride(std::string_view levelToLoad);
void ClearLevelToLoadOverride();

/// The stages that the level selection has yet to showcase, in stored order. Never an empty list.
std::optional<std::vector<int>> GetNewlyUnlockedLevels();
/// The highest of those stages, or -2.
int GetLatestUnlockedLevel();
void SetNewlyUnlocked(int stageNum);
void ClearNewlyUnlockedLevels();

bool GetIsTransitioningLevel();
void SetIsTransitioningLevel();
void ClearTransitioningLevel();
bool GetCrystalExplodePlayed(int world);
void SetCrystalExplodePlayed(int world);

// The transition out of a chapter is first pending, then shown.

bool IsTransitioningChapter(int fromChapterNumber);
void SetIsTransitioningChapter(int fromChapterNumber);
bool HasTransitionedChapter(int fromChapterNumber);
void SetTransitionedChapter(int fromChapterNumber);
/// The first chapter whose transition is pending, or 0.
int GetIsTransitioningAnyChapter();

// Secret levels.

bool HasUnlockedSecretLevel(int secretLevel);
bool HasUnlockedAnySecretLevel();
/// The highest one unlocked, or 0.
int GetLastUnlockedSecretLevel();
void SetUnlockedSecretLevel(int secretLevel);
void SetNextUnlockedSecretLevel();
bool ShouldShowcaseSecretLevel(int secretLevel);
bool ShouldShowcaseAnySecretLevel();
void ClearShowcaseSecretLevel(int secretLevel);
bool HasUnlockedSecretLevelOfWorld(int world);
void SetUnlockedSecretLevelOfWorld(int world);
/// Lets each world that has earned enough stars grant its secret level, once.
void UpdateSecretUnlockStatus();

// Stories, by the name of their scene.

bool HasStoryPlayed(std::string_view storyLevel);
void SetStoryPlayed(std::string_view storyLevel);
/// The story that the loading scene plays next; empty when none.
std::string GetViewingStory();
void SetViewingStory(std::string_view storyLevel);
void ClearViewingStory();
bool IsViewingStoryWithoutLevel();
void SetViewingStoryWithoutLevel();
void ClearViewingStoryWithoutLevel();
bool HasNewStory();
void SetHasNewStory();
void ClearHasNewStory();
bool GetYellowCrystalMenuIntroPlayed();
void SetYellowCrystalMenuIntroPlayed(bool played);

}  // namespace game::SaveManager
