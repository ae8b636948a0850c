/*
 * Turns progress, settings and messages between scenes into typed reads and writes of named
 * preferences. It keeps no state of its own: a call uses a fixed key, or builds one from a level
 * name or a number, and goes through PPrefWrapper. Plain setters store what they are given; range
 * checks happen on reading, against fixed limits or the level catalogue. Some flags are read by
 * the key's existence and others by its value, which decides how they can be cleared.
 * UpdateSecretUnlockStatus joins two areas, letting the star totals of the worlds unlock secret
 * levels.
 */
#include "core/prefs/SaveManager.h"

#include <numeric>

#include "core/config/ConfigTools.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "core/tools/ColourText.h"
#include "core/tools/TextTools.h"
#include "level/control/GameControl.h"
#include "platform/Device.h"
#include "platform/StoreClient.h"
#include "platform/storage/DataFolder.h"

namespace game::SaveManager {
namespace {

using namespace PPrefWrapper;
namespace Key = PlayerPrefString;

constexpr int kMaxStars = 3;
/// The secret levels that are unlocked in turn, whichever world grants them.
constexpr int kNumberedSecretLevels = 3;
// Doubles as the lower bound when the level selection is read, so a stored -1 comes back as -1 and
// stays distinct from "none".
constexpr int kNoLevel = -2;
constexpr int kNoStory = -1;
/// Leaving a secret level aims the focus at the end of the chapter with its number, which may be the secret one.
constexpr int kHighestLevelFocus = (Constants::CHAPTER_COUNT + 1) * Constants::LEVELS_PER_STAGE;
// A key that is absent reads as 0, which is neither state: no transition has been asked for yet.
constexpr int kTransitionPending = 1;
constexpr int kTransitionShown = 2;

std::string LevelKey(std::string_view levelName, const char* key) {
    return std::string(levelName) + key;
}

// Any separator belongs to the prefix: 2 gives "SECRETUNLOCKED_2" but "CRYSTALEXPLODED2". Changing
// a prefix orphans the values already saved under it.
std::string NumberedKey(const char* key, int number) {
    return key + std::to_string(number);
}

std::string StoryKey(std::string_view storyLevel) {
    return fmt::format("{}_{}", Key::STORYCOMPLETE, storyLevel);
}

/// When the range is empty, as it is without a level catalogue, its lower end wins.
int GetIntWithin(std::string_view key, int defaultValue, int lowest, int highest) {
    // std::clamp would be undefined with the bounds reversed. Here a stored 5 with bounds 1 and 0
    // becomes min(5, 0) = 0, then max(1, 0) = 1.
    return std::max(lowest, std::min(GetInt(key, defaultValue), highest));
}

int LevelCount(bool includeSecrets) {
    return ConfigTools::GetLevelList().GetLevelCount(includeSecrets);
}

/// World 0 is the secret levels.
bool IsInWorld(const ConfigTools::LevelData& level, int worldNumber) {
    // Chapter indices count from 0, so index 0 is world 1. The secret flag is tested first, so a
    // secret level never counts towards the world of its chapter index.
    return worldNumber == (level._isSecret ? 0 : level._chapterIndex + 1);
}

}  // namespace

std::filesystem::path GetSaveLocation() {
    const std::filesystem::path& dataFolder = platform::DataFolder::Get();
    if (!platform::Device::IsDesktop()) return dataFolder;
    const platform::StoreClient* store = platform::StoreClient::Current();
    // A run without a store client gets a folder of its own, apart from those of the store's
    // users.
    return dataFolder / (store ? std::to_string(store->UserId()) : "standalone");
}

void EraseData() {
    DeleteAll();
}

float GetTotalGametime() {
    const float seconds = GetFloat(Key::TOTALGAMETIME);
    // A NaN or infinite total would swallow every later addition, so counting starts again from 0,
    // as it does for a negative one.
    return std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
}

void SetTotalGametime(float totaltime) {
    SetFloat(Key::TOTALGAMETIME, totaltime);
}

void IncrementTotalGameTime() {
    const auto control = GameControl::Instance();
    if (!control) return;
    Log::Info("Game time saved: {}", control->TotalUnsavedGametime);
    // The exchange zeroes the controller's counter as it reads it, so no time is added twice: 120
    // stored and 30 unsaved give 150, and a second call straight after adds 0.
    SetTotalGametime(GetTotalGametime() + std::exchange(control->TotalUnsavedGametime, 0.f));
    Log::Info("Total game time: {}", GetTotalGametime());
}

int GetDyingTimes() {
    // One below the limit, so that the next game over can still be counted.
    return GetIntWithin(Key::DYINGTIMES, 0, 0, std::numeric_limits<int>::max() - 1);
}

void SetDyingTimes(int dyingTimes) {
    SetInt(Key::DYINGTIMES, dyingTimes);
}

bool IsFullscreen() {
    // Off the desktop the stored value is ignored. On it, an absent key means fullscreen, and so
    // does only the value 1.
    return !platform::Device::IsDesktop() || GetInt(Key::FULLSCREEN, 1) == 1;
}

void SetFullscreen(bool isFullscreen) {
    SetInt(Key::FULLSCREEN, isFullscreen);
}

Constants::PromptsTypes GetButtonPromptsType() {
    using enum Constants::PromptsTypes;
    const auto stored = static_cast<Constants::PromptsTypes>(GetInt(Key::BUTTONPROMPTSTYPE));
    // The stored number may match no enumerator, so just the two controller types are let through;
    // anything else becomes KEYBOARD.
    return stored == CONTROLLER_XBOX || stored == CONTROLLER_PS ? stored : KEYBOARD;
}

void SetButtonPromptsType(Constants::PromptsTypes promptType) {
    SetInt(Key::BUTTONPROMPTSTYPE, static_cast<int>(promptType));
}

Color GetLastFadeColour() {
    return ColourTools::HexToColor(GetString(Key::LASTFADECOLOUR, "FFFFFFFF"));
}

void SetLastFadeColour(Color c) {
    SetString(Key::LASTFADECOLOUR, ColourTools::ColorToHex(c));
}

bool GetHardMode() {
    return GetInt(Key::HARDMODE) == 1;
}

void SetHardMode(bool isHard) {
    SetInt(Key::HARDMODE, isHard);
}

bool GetFirstFreezePickup() {
    return GetInt(Key::FIRSTFREEZEPICKUP) == 1;
}

void SetFirstFreezePickup() {
    SetInt(Key::FIRSTFREEZEPICKUP, 1);
}

int GetHighscoreByLevel(std::string_view levelName) {
    return std::max(GetInt(LevelKey(levelName, Key::HIGHSCORE)), 0);
}

void SaveLevelHighScore(std::string_view levelName, int score) {
    // An absent score reads as 0, so a first score of 0 stores nothing.
    if (score > GetHighscoreByLevel(levelName)) SetInt(LevelKey(levelName, Key::HIGHSCORE), score);
}

int GetLevelStars(std::string_view levelName) {
    return GetIntWithin(LevelKey(levelName, Key::STARS), 0, 0, kMaxStars);
}

void SetLevelStars(std::string_view levelName, int stars) {
    SetInt(LevelKey(levelName, Key::STARS), stars);
}

bool IsLevelComplete(std::string_view levelName) {
    return HasKey(LevelKey(levelName, Key::STARS));
}

bool HasLevelPlayed(std::string_view levelName) {
    return GetInt(LevelKey(levelName, Key::HASPLAYEDLEVEL)) == 1;
}

void SetLevelPlayed(std::string_view levelName) {
    SetInt(LevelKey(levelName, Key::HASPLAYEDLEVEL), 1);
}

int GetAllNormalLevelStars() {
    int stars = 0;
    for (const auto& level : ConfigTools::GetLevelList()) stars += GetLevelStars(level.BareName());
    return stars;
}

int GetStarsByWorld(int worldNumber) {
    const std::vector<float> stars = GetStarsInWorld(worldNumber);
    // The values are whole numbers from 0 to 3, so the float sum is exact and the cast drops
    // nothing.
    return static_cast<int>(std::reduce(stars.begin(), stars.end()));
}

std::vector<float> GetStarsInWorld(int worldNumber) {
    std::vector<float> stars;
    for (const auto& level : ConfigTools::GetLevelList()) {
        if (IsInWorld(level, worldNumber)) stars.push_back(static_cast<float>(GetLevelStars(level.BareName())));
    }
    return stars;
}

int GetCompletedLevelsByWorld(int worldNumber) {
    const auto isPlayedHere = [&](const ConfigTools::LevelData& level) {
        // Goes by the played flag and not by stored stars, so this count can differ from what
        // IsLevelComplete says of the same levels.
        return IsInWorld(level, worldNumber) && HasLevelPlayed(level.BareName());
    };
    return static_cast<int>(std::ranges::count_if(ConfigTools::GetLevelList().GetLevelsE(true), isPlayedHere));
}

int GetCurrentStage() {
    // The secret levels are left out of the upper bound, while GetCurrentPlayingStage includes
    // them.
    return GetIntWithin(Key::CURRENTSTAGE, 1, 1, LevelCount(false));
}

void SetCurrentStage(int stageNum) {
    SetInt(Key::CURRENTSTAGE, stageNum);
}

bool IsNewToStage(int stageNum) {
    // The highest unlocked stage itself still counts as new: with 5 stored, 5 and 6 are new and 4
    // is not.
    return stageNum >= GetCurrentStage();
}

int GetCurrentPlayingStage() {
    return GetIntWithin(Key::CURRPLAYINGSTAGE, 0, 0, LevelCount(true));
}

void SetCurrentPlayingStage(int stageNum) {
    SetInt(Key::CURRPLAYINGSTAGE, stageNum);
}

int GetGotoLevelSelectionLevel() {
    return GetIntWithin(Key::LEVELSELECTION, kNoLevel, kNoLevel, kHighestLevelFocus);
}

void SetGotoLevelSelectionLevel(int levelIndex) {
    SetInt(Key::LEVELSELECTION, levelIndex);
}

void ClearGotoLevelSelectionLevel() {
    DeleteKey(Key::LEVELSELECTION);
}

int GetGotoStorySelectionIndex() {
    const int storyCount = static_cast<int>(ConfigTools::GetLevelList().GetStories().size());
    // The size was made an int first so that an empty catalogue gives 0 - 1 = -1, which is
    // kNoStory; unsigned arithmetic would wrap to a huge bound.
    return GetIntWithin(Key::STORYSELECTION, kNoStory, kNoStory, storyCount - 1);
}

void SetGotoStorySelection(int storyIndex) {
    SetInt(Key::STORYSELECTION, storyIndex);
}

void ClearGotoStorySelectionLevel() {
    DeleteKey(Key::STORYSELECTION);
}

std::string GetLevelToLoadOverride() {
    return GetString(Key::LEVELTOLOAD);
}

void SetLevelToLoadOverride(std::string_view levelToLoad) {
    SetString(Key::LEVELTOLOAD, levelToLoad);
}

void ClearLevelToLoadOverride() {
    DeleteKey(Key::LEVELTOLOAD);
}

std::optional<std::vector<int>> GetNewlyUnlockedLevels() {
    std::vector<int> stages;
    for (const std::string& piece : TextTools::Split(GetString(Key::NEWUNLOCKEDLEVEL), " ")) {
        const auto stage = TextTools::ParseInt(piece);
        // A bad piece is skipped without losing the rest: with 40 levels, "3 x 99" yields just 3.
        // Repeated stages are kept.
        if (stage && *stage >= 1 && *stage <= LevelCount(true)) stages.push_back(*stage);
    }
    if (stages.empty()) return std::nullopt;
    return stages;
}

int GetLatestUnlockedLevel() {
    const auto stages = GetNewlyUnlockedLevels();
    // std::ranges::max needs a non-empty range, which holds because an empty list is returned as
    // none.
    return stages ? std::ranges::max(*stages) : kNoLevel;
}

void SetNewlyUnlocked(int stageNum) {
    // With nothing stored this makes " 5", hence the second trim below; with "3 4" stored it makes
    // "3 4 5". A stage already listed is appended again.
    const std::string list = fmt::format("{} {}", TextTools::Trim(GetString(Key::NEWUNLOCKEDLEVEL)), stageNum);
    SetString(Key::NEWUNLOCKEDLEVEL, TextTools::Trim(list));
}

void ClearNewlyUnlockedLevels() {
    DeleteKey(Key::NEWUNLOCKEDLEVEL);
}

bool GetIsTransitioningLevel() {
    return GetInt(Key::TRANSITIONINGLEVEL) > 0;
}

void SetIsTransitioningLevel() {
    SetInt(Key::TRANSITIONINGLEVEL, 1);
}

void ClearTransitioningLevel() {
    DeleteKey(Key::TRANSITIONINGLEVEL);
}

bool GetCrystalExplodePlayed(int world) {
    return GetInt(NumberedKey(Key::CRYSTALEXPLODED, world)) == 1;
}

void SetCrystalExplodePlayed(int world) {
    SetInt(NumberedKey(Key::CRYSTALEXPLODED, world), 1);
}

bool IsTransitioningChapter(int fromChapterNumber) {
    return GetInt(NumberedKey(Key::HASTRANSITIONEDCHAPTER, fromChapterNumber)) == kTransitionPending;
}

void SetIsTransitioningChapter(int fromChapterNumber) {
    SetInt(NumberedKey(Key::HASTRANSITIONEDCHAPTER, fromChapterNumber), kTransitionPending);
}

bool HasTransitionedChapter(int fromChapterNumber) {
    return GetInt(NumberedKey(Key::HASTRANSITIONEDCHAPTER, fromChapterNumber)) == kTransitionShown;
}

void SetTransitionedChapter(int fromChapterNumber) {
    // Overwrites the pending mark under the same key, so IsTransitioningChapter turns false at the
    // same moment.
    SetInt(NumberedKey(Key::HASTRANSITIONEDCHAPTER, fromChapterNumber), kTransitionShown);
}

int GetIsTransitioningAnyChapter() {
    // Stops before the last chapter, which has no chapter after it to move on to.
    for (int chapter = 1; chapter < Constants::CHAPTER_COUNT; ++chapter) {
        if (IsTransitioningChapter(chapter)) return chapter;
    }
    return 0;
}

bool HasUnlockedSecretLevel(int secretLevel) {
    return GetInt(NumberedKey(Key::SECRETUNLOCKED, secretLevel)) > 0;
}

bool HasUnlockedAnySecretLevel() {
    return GetLastUnlockedSecretLevel() > 0;
}

int GetLastUnlockedSecretLevel() {
    // Searches downwards, so gaps do not matter: with 1 and 3 unlocked the result is 3. If none is
    // unlocked it runs down to 0.
    int secretLevel = kNumberedSecretLevels;
    while (secretLevel > 0 && !HasUnlockedSecretLevel(secretLevel)) --secretLevel;
    return secretLevel;
}

void SetUnlockedSecretLevel(int secretLevel) {
    // The showcase has its own key, so that clearing it later leaves the level unlocked.
    SetInt(NumberedKey(Key::SECRETUNLOCKEDSHOWCASE, secretLevel), 1);
    SetInt(NumberedKey(Key::SECRETUNLOCKED, secretLevel), 1);
}

void SetNextUnlockedSecretLevel() {
    const int last = GetLastUnlockedSecretLevel();
    // Once the last numbered level is unlocked, further calls do nothing.
    if (last < kNumberedSecretLevels) SetUnlockedSecretLevel(last + 1);
}

bool ShouldShowcaseSecretLevel(int secretLevel) {
    return GetInt(NumberedKey(Key::SECRETUNLOCKEDSHOWCASE, secretLevel)) > 0;
}

bool ShouldShowcaseAnySecretLevel() {
    for (int secretLevel = 1; secretLevel <= kNumberedSecretLevels; ++secretLevel) {
        if (ShouldShowcaseSecretLevel(secretLevel)) return true;
    }
    return false;
}

void ClearShowcaseSecretLevel(int secretLevel) {
    SetInt(NumberedKey(Key::SECRETUNLOCKEDSHOWCASE, secretLevel), 0);
}

bool HasUnlockedSecretLevelOfWorld(int world) {
    return GetInt(NumberedKey(Key::WORLDSECRETUNLOCKED, world)) > 0;
}

void SetUnlockedSecretLevelOfWorld(int world) {
    SetInt(NumberedKey(Key::WORLDSECRETUNLOCKED, world), 1);
}

void UpdateSecretUnlockStatus() {
    for (int world = 1; world <= Constants::CHAPTER_COUNT; ++world) {
        // The threshold is a sum of stars, not a number of finished levels, so a few levels with
        // several stars each can make up for others with none.
        if (HasUnlockedSecretLevelOfWorld(world) || GetStarsByWorld(world) < Constants::LEVELS_PER_STAGE) continue;
        // Levels go out in the order in which worlds qualify: if world 3 is first it unlocks
        // secret level 1, and world 1 later unlocks 2.
        SetNextUnlockedSecretLevel();
        // Without this mark, each later call would let the same world unlock another secret level.
        SetUnlockedSecretLevelOfWorld(world);
    }
}

bool HasStoryPlayed(std::string_view storyLevel) {
    return HasKey(StoryKey(storyLevel));
}

void SetStoryPlayed(std::string_view storyLevel) {
    SetInt(StoryKey(storyLevel), 1);
}

std::string GetViewingStory() {
    return GetString(Key::STORYVIEW);
}

void SetViewingStory(std::string_view storyLevel) {
    SetString(Key::STORYVIEW, storyLevel);
}

void ClearViewingStory() {
    DeleteKey(Key::STORYVIEW);
}

bool IsViewingStoryWithoutLevel() {
    return HasKey(Key::STORYNOLEVEL);
}

void SetViewingStoryWithoutLevel() {
    SetInt(Key::STORYNOLEVEL, 1);
}

void ClearViewingStoryWithoutLevel() {
    // The key has to go: IsViewingStoryWithoutLevel tests only its existence, so a stored 0 would
    // still read as true.
    DeleteKey(Key::STORYNOLEVEL);
}

bool HasNewStory() {
    return GetInt(Key::HASNEWSTORY) == 1;
}

void SetHasNewStory() {
    SetInt(Key::HASNEWSTORY, 1);
}

void ClearHasNewStory() {
    DeleteKey(Key::HASNEWSTORY);
}

bool GetYellowCrystalMenuIntroPlayed() {
    return GetInt(Key::YELLOWMENUINTRO) == 1;
}

void SetYellowCrystalMenuIntroPlayed(bool played) {
    // Passing false stores 0, which reads the same as a key that was never set.
    SetInt(Key::YELLOWMENUINTRO, played);
}

}  // namespace game::SaveManager
