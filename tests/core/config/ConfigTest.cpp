/*
 * Tests the tables and lists that describe levels, stages, modes and themes, using both the
 * shipped data and small samples written here. Samples are parsed from text, or put in the data
 * folder, which then becomes a resource root. The stage tests build a manager, initialize it by
 * hand and step time to see what it does to the saved stage and focus.
 */
#include <nlohmann/json.hpp>

#include "core/config/ConfigTools.h"
#include "core/config/StageInfoList.h"
#include "core/config/StagesManager.h"
#include "core/config/ThemesManager.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/TextTools.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/ValueReader.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace ConfigTools;
using testing::ElementsAre;
using testing::HasSubstr;

class Config : public WorldTest {
protected:
    /// The data folder, and so the replacement, goes when the test ends.
    static void UseModes(const char* text) {
        platform::Files::WriteAtomically(platform::DataFolder::Get() / "mode_config.json", text);
        Resources::AddRoot(platform::DataFolder::Get());
    }

    // Makes stages of one level each, named from "1-1.json" upwards, so the level with number n
    // has index n - 1. The list must be filled before Initialize, which cuts it at the configured
    // last level.
    static StagesManager* BuildStages(int count) {
        auto* stages = Spawn<StagesManager>();
        for (int i = 1; i <= count; ++i) {
            stages->masterStageList.push_back({.levelSequence = {{._levelName = fmt::format("1-{}.json", i)}}});
        }
        stages->Initialize();
        return stages;
    }
};

TEST_F(Config, TheShippedTablesAgreeWithEachOther) {
    const LevelListData& catalogue = GetLevelList();
    // Passing false leaves the secret levels out of this count; they are counted on the next line.
    ASSERT_EQ(catalogue.GetLevelCount(false), Constants::CHAPTER_COUNT * Constants::LEVELS_PER_STAGE);
    ASSERT_EQ(catalogue.GetSecretLevelCount(), 5);
    for (const LevelData& level : catalogue.GetLevels(true)) {
        SCOPED_TRACE(level.ToString());
        const auto limit = GetLevelConfig().GetColumn(level.BareName(), LevelConfigFile::MAX_DISTANCE_COLUMN_DODA);
        EXPECT_GT(TextTools::ParseInt(limit.value_or("")), 0);
        // Secret levels carry their index plus one as a manual number, so index 0 has number 1.
        // Ordinary levels must hold -1.
        EXPECT_EQ(level._manualLevelNumber, level._isSecret ? level._levelIndex + 1 : -1);
        EXPECT_TRUE(level._playStoryBefore.empty() || catalogue.GetStoryIdByName(level._playStoryBefore) >= 0);
    }
    for (const StoryData& story : catalogue.GetStories()) {
        // The required index counts secret levels too, hence the true; with false the same index
        // could name another level.
        EXPECT_TRUE(catalogue.GetLevelById(story._requiredLevelIndex, true)) << story.ToString();
    }
}

TEST_F(Config, SecretChaptersAreCountedOnlyWhenAskedFor) {
    // Level ids run on across chapters. Counting the secret chapter they are a 0, s 1, b 2, c 3;
    // leaving it out they are a 0, b 1, c 2. Id 2 therefore means b or c depending on the flag.
    const LevelListData catalogue(Json::parse(R"({
        "chapters": [{"levels": [{"levelName": "a"}]},
                     {"isSecret": true, "levels": [{"levelName": "s", "displayName": "S"}]},
                     {"isSecret": false, "levels": [{"levelName": "b"}, {"levelName": "c"}]},
                     {"name": "Empty"}],
        "story": [{"scene_name": "First"}, {"scene_name": "Last"}]})"));

    EXPECT_EQ(catalogue.GetLevelById(2, false)->ToString(), "LevelData 2:2 / c /  / -1");
    EXPECT_EQ(catalogue.GetLevelById(2, true)->_levelName, "b");
    EXPECT_EQ(catalogue.GetLevelById(3, false), nullptr);
    // Chapter numbers start at 0 and include the secret one, so 2 is the chapter with b and c, and
    // c has index 1 inside it.
    EXPECT_EQ(catalogue.GetChapterLevels(2)->back()._levelIndex, 1);
    EXPECT_FALSE(catalogue.GetChapterLevels(4));
    // The chapter without levels still counts, which makes three once the secret one is left out.
    EXPECT_EQ(catalogue.GetChapterCount(false), 3);
    EXPECT_EQ(catalogue.GetNextStoryNameByName("First"), "Last");
    EXPECT_EQ(catalogue.GetNextStoryNameByName("Last"), "");
    EXPECT_EQ(catalogue.GetNextStoryNameByName("Unknown"), "");
    EXPECT_EQ(catalogue.GetStoryList().back().ToString(), "StoryData 1 / 0 /  /  / Last");

    EXPECT_EQ(catalogue.GetSecretLevelDisplayName(0), "S");
    EXPECT_EQ(catalogue.GetSecretLevelName(1), "");
    EXPECT_EQ(LevelListData(Json()).GetSecretLevelName(0), "");
    // Failed lookups give an empty name and do not throw; what went wrong is found in the log, in
    // this order.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("locate secret chapter"), HasSubstr("locate chapters")));
}

TEST_F(Config, TheFirstRowWithEnoughCellsAnswers) {
    // Names must match whole, so "1-10" does not answer for "1-1". Column 1 comes from the row
    // with 40; column 2 is missing there, so the next row answers, with its spaces and carriage
    // return kept. No row reaches column 3.
    const LevelConfigFile table("1-10,9\n1-1,40\n1-1,50, 1 2 3\r\n");
    EXPECT_EQ(table.GetColumn("1-1", 1), "40");
    EXPECT_EQ(table.GetColumn("1-1", 2), " 1 2 3\r");
    EXPECT_FALSE(table.GetColumn("1-1", 3));
}

TEST_F(Config, OnlyNumbersInAReadableFileCount) {
    // Fractions are cut off, so 1.5 gives 1, and numbers beyond the range of int stop at its
    // nearest end. A number inside quotes does not count.
    UseModes(R"({"on": 1, "text": "1", "half": 1.5, "huge": 1e300, "below": -5000000000})");
    EXPECT_EQ(GetInt("on"), 1);
    EXPECT_FALSE(GetInt("text"));
    EXPECT_EQ(GetInt("half"), 1);
    EXPECT_EQ(GetInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(GetInt("below"), std::numeric_limits<int>::min());
    // The closing brace is missing, so the file cannot be parsed and even "on", found a moment
    // ago, has no value.
    UseModes(R"({"on": 1)");
    EXPECT_FALSE(GetValue("on"));
}

TEST_F(Config, ANewStageListReplacesTheOldAndStopsAtTheLastLevelToBuild) {
    UseModes(R"({"lastLevelToBuild": 5})");
    EXPECT_EQ(BuildStages(3)->masterStageList.size(), 3u);
    ASSERT_TRUE(StagesManager::Instance());
    // Ten stages are offered but the limit is 5, so "1-5.json" at index 4 is the last one found.
    // The flag is set before the next frame, in which the current stage becomes 5.
    BuildStages(10)->enableAllLevels = true;
    EXPECT_EQ(StagesManager::Instance()->GetLevelIndexFromName("1-5.json"), 4);
    EXPECT_EQ(StagesManager::Instance()->GetLevelIndexFromName("1-6.json"), -1);
    StepFrames();
    EXPECT_EQ(SaveManager::GetCurrentStage(), 5);
}

TEST_F(Config, AStoredFocusIsUsedUpASecondAfterTheMenuOpens) {
    SaveManager::SetGotoLevelSelectionLevel(3);
    BuildStages(10);
    // The two steps lie on either side of one second: at 0.9 the focus is still stored, at 1.1 it
    // has been used and reads -2.
    StepSeconds(0.9f);
    EXPECT_EQ(PPrefWrapper::GetInt("CURRENTSTAGE"), 1);
    EXPECT_EQ(SaveManager::GetGotoLevelSelectionLevel(), 3);
    StepSeconds(0.2f);
    EXPECT_EQ(SaveManager::GetGotoLevelSelectionLevel(), -2);
}

TEST_F(Config, TheModesAreWrittenForTheEditorBesideItsResources) {
    const auto folder = std::filesystem::current_path();
    // The folder must exist first, since current_path throws for a missing one. SaveConfig writes
    // relative to the working directory, so moving there keeps the output inside the test's data
    // folder.
    std::filesystem::create_directories(platform::DataFolder::Get());
    std::filesystem::current_path(platform::DataFolder::Get());
    SaveConfig(Json::parse(R"({"showPoints": 1, "useEfficiencyCrystal": 0})"));
    const auto written =
        platform::Files::Read(platform::DataFolder::Get() / "Assets" / "Resources" / "mode_config.txt");
    // The working directory belongs to the whole process, so it is put back before anything is
    // checked.
    std::filesystem::current_path(folder);
    EXPECT_EQ(written, "{\n    \"showPoints\": 1,\n    \"useEfficiencyCrystal\": 0\n}");
}

TEST_F(Config, StagePagesAndThemesAreFoundByTheirNumbers) {
    StageInfoList pages;
    FieldCodec<StageInfoList>::Unpack(ReadValue(Json::parse(R"({"stageInfoList": [
        {"stage": "STAGE1", "twoStarPts": 100, "threeStarPts": 300},
        {"stage": "STAGE3", "twoStarPts": 150, "threeStarPts": 400}]})"),
                                                TypeOf<StageInfoList>()),
                                      pages);
    EXPECT_EQ(pages.GetNoOfStages(), 2);
    // The argument is a position counted from 1 and not the stage's own number: position 2 holds
    // STAGE3. Position 3 is past the end and throws.
    EXPECT_EQ(pages.GetStageInfoByStage(2).stage, StagesManager::STAGE::STAGE3);
    EXPECT_EQ(pages.GetStageInfoByStage(2).threeStarPts, 400);
    EXPECT_EQ(pages.GetStageNameSpriteByStage(1), nullptr);
    EXPECT_THROW(pages.GetStageInfoByStage(3), std::out_of_range);

    auto* themes = Spawn<ThemesManager>();
    themes->masterThemeList = {{.startingStageNum = 1}, {.startingStageNum = 11}, {.startingStageNum = 11}};
    // The answer is the position, from 1, of the first theme that starts at that stage. Two themes
    // start at 11 and the earlier one wins; 0 means none does.
    EXPECT_EQ(themes->isStartingStage(11), 2);
    EXPECT_EQ(themes->isStartingStage(5), 0);
}

}  // namespace
}  // namespace game
