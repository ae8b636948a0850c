/// The level catalogue: the chapters with their levels, and the stories.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Json.h"

namespace game::ConfigTools {

struct LevelData {
    int _levelIndex = 0;           ///< The position in the list that this record came from.
    int _chapterIndex = 0;         ///< From 0, secret chapters included.
    int _manualLevelNumber = -1;   ///< The stage that a secret level plays as.
    std::string _levelName;        ///< With ".json".
    std::string _playStoryBefore;  ///< A story scene, or empty.
    bool _isSecret = false;

    /// The name without ".json", as scenes and saved progress know it.
    std::string BareName() const;
    std::string ToString() const;
};

struct StoryData {
    int _storyId = 0;
    int _requiredLevelIndex = 0;  ///< Among all levels, secret ones included.
    std::string _storyName;
    std::string _previewString;  ///< A sprite's resource path.
    std::string _storySceneName;

    std::string ToString() const;
};

/// Iterating over the catalogue itself yields its normal levels.
class LevelListData {
public:
    explicit LevelListData(const Json& catalogue);

    auto begin() const { return _normalLevelList.begin(); }
    auto end() const { return _normalLevelList.end(); }

    const std::vector<LevelData>& GetLevels(bool includeSecrets) const;
    const std::vector<LevelData>& GetLevelsE(bool includeSecrets) const { return GetLevels(includeSecrets); }
    /// Null outside the list.
    const LevelData* GetLevelById(int id, bool includeSecrets) const;
    int GetLevelCount(bool includeSecrets) const;

    int GetChapterCount(bool countSecrets) const;
    std::string GetChapterName(int chapterId) const;
    /// Indexed from 0 within the chapter. None when there is no such chapter.
    std::optional<std::vector<LevelData>> GetChapterLevels(int chapterId) const;
    int GetLevelCountByChapter(int chapterId) const;

    int GetSecretLevelCount() const;
    /// Secret level ids count from 0. An unknown one logs an error and gives an empty text.
    std::string GetSecretLevelName(int secretLevelId) const;
    std::string GetSecretLevelDisplayName(int secretLevelId) const;

    const std::vector<StoryData>& GetStories() const { return _stories; }
    std::vector<StoryData> GetStoryList() const { return _stories; }
    /// -1 when no story has that scene.
    int GetStoryIdByName(std::string_view sceneName) const;
    /// Empty when no story has that scene, or none follows it.
    std::string GetNextStoryNameByName(std::string_view sceneName) const;

private:
    struct Chapter {
        std::string name;
        bool isSecret = false;
        std::vector<LevelData> levels;
        std::vector<std::string> displayNames;
    };

    void AddChapter(const Json& source);
    const Chapter* FindSecretChapterHolding(int secretLevelId) const;

    std::vector<Chapter> _chapters;
    std::vector<LevelData> _normalLevelList;
    std::vector<LevelData> _allLevelList;
    std::vector<StoryData> _stories;
};

}  // namespace game::ConfigTools
