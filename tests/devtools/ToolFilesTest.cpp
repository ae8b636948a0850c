/*
 * Runs ToolFiles against real files in a temporary folder and checks which number it finds last,
 * and how reads and writes report failure. The fixture gives each test a folder named after it,
 * fills it through Touch and deletes it afterwards. The last test needs no files: it checks how
 * LaunchCreatorLevelTester turns a typed name into a file name or refuses it.
 */
#include "devtools/ToolFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "devtools/LaunchCreatorLevelTester.h"

namespace game {
namespace {

class ToolFilesTest : public testing::Test {
protected:
    // Creates the parent folders first, since an ofstream does not make them. The temporary stream
    // closes at the end of its statement, so the file is complete when this returns.
    void Touch(const std::filesystem::path& file) const {
        std::filesystem::create_directories((_folder / file).parent_path());
        std::ofstream(_folder / file) << "{}";
    }

    // Nothing is created here; the folder appears with the first Touch. The test's name keeps
    // tests of this fixture out of each other's files.
    const std::filesystem::path _folder =
        std::filesystem::temp_directory_path() /
        ("huemend-toolfiles-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));

    ~ToolFilesTest() override { std::filesystem::remove_all(_folder); }
};

TEST_F(ToolFilesTest, TheLastNumberComesFromAnyFileOfEitherKind) {
    Touch("testpaintsave.json");
    Touch("Collider_3.json");
    Touch("LevelScreenshot_5.png");
    // The highest number wins across both kinds, 5 over 3, and the file without a number is passed
    // over.
    EXPECT_EQ(ToolFiles::GetLastFileNumber(_folder), 5);
}

TEST_F(ToolFilesTest, NoNumberedFileAndNoFolderGiveMinusOne) {
    EXPECT_EQ(ToolFiles::GetLastFileNumber(_folder / "missing"), -1);
    Touch("testpaintsave.json");
    EXPECT_EQ(ToolFiles::GetLastFileNumber(_folder), -1);
}

TEST_F(ToolFilesTest, OnlyFileNamesCountAndOnlyTheirFirstNumber) {
    Touch("Work 2024/Collider_7.json");
    Touch("Work 2024/LevelScreenshot_12_of_99.png");
    Touch("Work 2024/Folder 77/Collider_1.json");
    // 12 wins over 7. Counting folder names would give 2024, and counting later numbers in a name
    // would give 99.
    EXPECT_EQ(ToolFiles::GetLastFileNumber(_folder / "Work 2024"), 12);
}

TEST_F(ToolFilesTest, AWriteThatCannotHappenSaysWhy) {
    Touch("blocker");
    // "blocker" is a file, so no folder of that name can be made to hold the new file.
    const std::optional<std::string> failure = ToolFiles::WriteText(_folder / "blocker" / "Collider_0.json", "{}");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("blocker"), std::string::npos);
    // An empty result means success, and the missing folder "made" is created on the way.
    EXPECT_FALSE(ToolFiles::WriteText(_folder / "made" / "Collider_0.json", "{}"));
    EXPECT_EQ(ToolFiles::ReadText(_folder / "made" / "Collider_0.json").text, "{}");
    EXPECT_FALSE(ToolFiles::ReadText(_folder / "gone.json").text);
}

TEST(LevelNames, ATypedNameStaysInTheLevelFolder) {
    // Outer spaces and repeated ".json" endings are dropped before a single ".json" is added.
    // Separators, a colon, a leading dot, an empty name and one of 65 characters give no file
    // name.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{{"3-4", "3-4.json"},
                                                                                {"3-4.json", "3-4.json"},
                                                                                {" 3-4.json.json ", "3-4.json"},
                                                                                {"Yard At Dusk", "Yard At Dusk.json"},
                                                                                {"../1-4", std::nullopt},
                                                                                {"..", std::nullopt},
                                                                                {"a/b", std::nullopt},
                                                                                {"a\\b", std::nullopt},
                                                                                {"/etc/passwd", std::nullopt},
                                                                                {"C:1-4", std::nullopt},
                                                                                {".hidden", std::nullopt},
                                                                                {"", std::nullopt},
                                                                                {std::string(65, 'a'), std::nullopt}};
    for (const auto& [typed, file] : cases) EXPECT_EQ(LaunchCreatorLevelTester::LevelFileName(typed), file) << typed;
}

}  // namespace
}  // namespace game
