/*
 * Turns the JSON level catalogue into chapters, two flat level lists and a list of stories, then
 * answers look-ups against them. The constructor does all the parsing, through AddChapter for each
 * chapter, and every public look-up is const. A level is copied into its chapter, into the list of
 * all levels and, unless its chapter is secret, into the normal list. Those copies differ only in
 * _levelIndex, which is the position within the list that holds the copy. Most look-ups by number
 * go through At, which turns an index outside the list into null.
 */
#include "core/config/LevelListData.h"

#include <nlohmann/json.hpp>

#include "core/constants/Constants.h"
#include "core/tools/TextTools.h"

namespace game::ConfigTools {
namespace {

// Chapters count from 0, so the 4 normal ones take 0 to 3 and this is 4. It holds only while the
// catalogue lists the secret chapter straight after them.
constexpr int kSecretChapterIndex = Constants::CHAPTER_COUNT;

/// An array that is missing, or is something else, counts as empty.
Json ArrayIn(const Json& object, const char* key) {
    // The contains test has to come first, because the const operator[] must not be given a key
    // that is absent.
    return object.contains(key) && object[key].is_array() ? object[key] : Json::array();
}

template <class T>
const T* At(const std::vector<T>& items, int index) {
    // Points into the vector itself, so the result lasts only until the vector next changes.
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

// Takes the level by value, so each list numbers its own copy and the caller's record stays as it
// was.
void AppendNumbered(std::vector<LevelData>& list, LevelData level) {
    // The size before the push is the index that the new record is about to get.
    level._levelIndex = static_cast<int>(list.size());
    list.push_back(std::move(level));
}

}  // namespace

std::string LevelData::BareName() const {
    return TextTools::RemoveAll(_levelName, ".json");
}

std::string LevelData::ToString() const {
    return fmt::format("LevelData {}:{} / {} / {} / {}", _chapterIndex, _levelIndex, _levelName, _playStoryBefore,
                       _manualLevelNumber);
}

std::string StoryData::ToString() const {
    return fmt::format("StoryData {} / {} / {} / {} / {}", _storyId, _requiredLevelIndex, _storyName, _previewString,
                       _storySceneName);
}

LevelListData::LevelListData(const Json& catalogue) {
    for (const Json& chapter : ArrayIn(catalogue, "chapters")) AddChapter(chapter);
    for (const Json& story : ArrayIn(catalogue, "story")) {
        // The id equals the story's index in _stories, which GetNextStoryNameByName relies on. A
        // missing key takes the default given here, but a value of the wrong type throws.
        _stories.push_back({._storyId = static_cast<int>(_stories.size()),
                            ._requiredLevelIndex = story.value("required_level", 0),
                            ._storyName = story.value("name", ""),
                            ._previewString = story.value("preview", ""),
                            ._storySceneName = story.value("scene_name", "")});
    }
}

void LevelListData::AddChapter(const Json& source) {
    Chapter chapter{.name = source.value("name", ""), .isSecret = source.value("isSecret", false)};
    for (const Json& entry : ArrayIn(source, "levels")) {
        // This chapter joins _chapters only after the loop, so the current size is already its own
        // index.
        const LevelData level{._chapterIndex = static_cast<int>(_chapters.size()),
                              ._manualLevelNumber = entry.value("levelNumber", -1),
                              ._levelName = entry.value("levelName", ""),
                              ._playStoryBefore = entry.value("playStoryBefore", ""),
                              ._isSecret = chapter.isSecret};
        // Grows in step with chapter.levels, so one index fits both, and a bounds check on levels
        // also covers the display names.
        chapter.displayNames.push_back(entry.value("displayName", ""));
        AppendNumbered(chapter.levels, level);
        AppendNumbered(_allLevelList, level);
        // After a secret chapter of 3 levels, the next normal level has an index 3 lower here than
        // in _allLevelList.
        if (!chapter.isSecret) AppendNumbered(_normalLevelList, level);
    }
    _chapters.push_back(std::move(chapter));
}

const std::vector<LevelData>& LevelListData::GetLevels(bool includeSecrets) const {
    return includeSecrets ? _allLevelList : _normalLevelList;
}

// The same id can mean different levels for the two values of the flag, as each list has its own
// numbering.
const LevelData* LevelListData::GetLevelById(int id, bool includeSecrets) const {
    return At(GetLevels(includeSecrets), id);
}

int LevelListData::GetLevelCount(bool includeSecrets) const {
    return static_cast<int>(GetLevels(includeSecrets).size());
}

int LevelListData::GetChapterCount(bool countSecrets) const {
    return static_cast<int>(countSecrets ? std::ssize(_chapters)
                                         : std::ranges::count(_chapters, false, &Chapter::isSecret));
}

std::string LevelListData::GetChapterName(int chapterId) const {
    const Chapter* chapter = At(_chapters, chapterId);
    return chapter ? chapter->name : "";
}

// Hands out a copy of the list. A chapter without levels gives an empty vector, not nullopt.
std::optional<std::vector<LevelData>> LevelListData::GetChapterLevels(int chapterId) const {
    const Chapter* chapter = At(_chapters, chapterId);
    return chapter ? std::optional(chapter->levels) : std::nullopt;
}

int LevelListData::GetLevelCountByChapter(int chapterId) const {
    const Chapter* chapter = At(_chapters, chapterId);
    return chapter ? static_cast<int>(chapter->levels.size()) : 0;
}

int LevelListData::GetSecretLevelCount() const {
    return GetLevelCountByChapter(kSecretChapterIndex);
}

std::string LevelListData::GetSecretLevelName(int secretLevelId) const {
    const Chapter* chapter = FindSecretChapterHolding(secretLevelId);
    return chapter ? chapter->levels[secretLevelId]._levelName : "";
}

std::string LevelListData::GetSecretLevelDisplayName(int secretLevelId) const {
    const Chapter* chapter = FindSecretChapterHolding(secretLevelId);
    return chapter ? chapter->displayNames[secretLevelId] : "";
}

// Looks at the first secret chapter only. A non-null result promises that secretLevelId is a valid
// index into its levels and displayNames, so the callers index without a check of their own.
const LevelListData::Chapter* LevelListData::FindSecretChapterHolding(int secretLevelId) const {
    const auto chapter = std::ranges::find_if(_chapters, &Chapter::isSecret);
    if (chapter != _chapters.end() && At(chapter->levels, secretLevelId)) return &*chapter;
    Log::Error("[CT] GetSecretLevelName could not locate {}", _chapters.empty() ? "chapters" : "secret chapter");
    return nullptr;
}

int LevelListData::GetStoryIdByName(std::string_view sceneName) const {
    // When several stories share a scene, the first one is found.
    const auto story = std::ranges::find(_stories, sceneName, &StoryData::_storySceneName);
    return story == _stories.end() ? -1 : story->_storyId;
}

std::string LevelListData::GetNextStoryNameByName(std::string_view sceneName) const {
    const int id = GetStoryIdByName(sceneName);
    // The test for a negative id matters: -1 + 1 is 0, so an unknown scene would otherwise yield
    // the first story.
    const StoryData* next = id < 0 ? nullptr : At(_stories, id + 1);
    return next ? next->_storySceneName : "";
}

}  // namespace game::ConfigTools
