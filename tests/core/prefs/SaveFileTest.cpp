/*
 * Tests how the desktop save file is written, loaded, erased, renamed and recovered. Entries are
 * set through PPrefWrapper, while PemberPrefs saves, reloads and deciphers, so a usual test writes
 * a file, reloads it and compares values. One file enciphered in advance fixes the exact bytes;
 * other samples are made with the game's own cipher. The preferences are shared static state, so
 * tests that load a sample reload the store to replace what it held.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PemberPrefs.h"
#include "core/prefs/PemberSaver.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/TextTools.h"
#include "platform/Settings.h"
#include "platform/StoreClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace game {
namespace {

namespace Files = platform::Files;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Enciphered line by line with the openssl command, not with the code under test.
const std::string kKnownFile =
    "UdKBWKVZVf66UQ3DVUSlFg==\n"   // INT
    "PHOyCBGgenfKoB8gQ9P7rQ==\n"   // CURRENTSTAGE
    "HahH8GpbHBObrA747IsD7Q==\n"   // 5
    "UKOk0bxJJyAxgEGebIJY/A==\n"   // 1-1STARS
    "dWpONQ+EpY7rVFiDrDze8g==\n"   // 3
    "DR3LcMvVFof+N1Vr2jCIzg==\n"   // FLOAT
    "x3jesytC5eA/V5a0uwOjcA==\n"   // MUSICVOL
    "tZre4JzSD5/rqYZl14Fgyw==\n"   // 1
    "ckD30m7eY5FcfeF0uzZ1BA==\n"   // STRING
    "g1fw46/KDhPo//VaI+MkmQ==\n"   // LevelToLoad
    "M2lHjoSMGpeu9UReyLeHIw==\n";  // 2-3.json

std::filesystem::path SaveFile(const std::string& suffix = "") {
    return platform::DataFolder::Get() / "standalone" / ("save.kovra" + suffix);
}

// The reload is part of the job: a file written here is unknown to the store until then.
void LoadFrom(const std::string& contents) {
    Files::WriteAtomically(SaveFile(), contents);
    PemberPrefs::ReLoad();
}

// Uses the game's own cipher, so tests built on this check the order and meaning of lines; the
// cipher itself is held to the known file above.
std::string Enciphered(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += PemberPrefs::Crypt(line) + '\n';
    return text;
}

std::vector<std::string> DecipheredSave() {
    std::vector<std::string> lines;
    // Trimming removes the final newline, which would otherwise leave an empty piece to decipher.
    // A line that cannot be deciphered throws from value().
    for (const std::string& line : TextTools::Split(TextTools::Trim(Files::Read(SaveFile()).value()), "\n")) {
        lines.push_back(PemberPrefs::Decrypt(line).value());
    }
    return lines;
}

TEST(SaveFile, IsWrittenByteForByte) {
    PPrefWrapper::SetString("LevelToLoad", "2-3.json");
    PPrefWrapper::SetInt("CURRENTSTAGE", 4);
    PPrefWrapper::SetFloat("MUSICVOL", 1.f);
    PPrefWrapper::SetInt("1-1STARS", 3);
    // Setting a name again changes its value in place, so CURRENTSTAGE stays ahead of 1-1STARS.
    // The string was set first, yet its section comes last.
    PPrefWrapper::SetInt("CURRENTSTAGE", 5);
    PPrefWrapper::Save();
    EXPECT_EQ(Files::Read(SaveFile()), kKnownFile);
}

TEST(SaveFile, LoadsWithAnyLineEnding) {
    for (const char* ending : {"\n", "\r\n", "\r"}) {
        std::string text;
        // Each newline is swapped for the ending under test and the rest is copied unchanged.
        for (const char c : kKnownFile) text += c == '\n' ? ending : std::string(1, c);
        LoadFrom(text);
        EXPECT_EQ(PPrefWrapper::GetInt("1-1STARS"), 3);
        EXPECT_EQ(PPrefWrapper::GetFloat("MUSICVOL"), 1.f);
        EXPECT_EQ(PPrefWrapper::GetString("LevelToLoad"), "2-3.json");
    }
    EXPECT_FALSE(Files::Exists(SaveFile(".damaged-1")));
}

TEST(SaveFile, WritesFloatsWithSevenDigits) {
    // Seven digits hold 1e6 in full, but 1e7 needs eight and goes to an exponent. Among small
    // numbers 0.0001 stays plain and 0.00001 does not.
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"},     {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
                                                   {1e6f, "1000000"}, {1e7f, "1E+07"},     {-1234.5678f, "-1234.568"}};
    for (const auto& [value, text] : cases) {
        PPrefWrapper::SetFloat("F", value);
        PPrefWrapper::Save();
        // The three markers are written even when a section has no entries.
        EXPECT_THAT(DecipheredSave(), ElementsAre("INT", "FLOAT", "F", text, "STRING"));
        PemberPrefs::ReLoad();
        EXPECT_FLOAT_EQ(PPrefWrapper::GetFloat("F"), value);
    }
}

TEST(SaveFile, AwkwardStringsSurvive) {
    for (const char* value : {"INT", "two\r\nlines", "", "  padded ", "蜜蜂"}) {
        PPrefWrapper::SetString("S", value);
        PPrefWrapper::Save();
        PemberPrefs::ReLoad();
        // The default is "absent", so a stored empty string can be told from a lost one.
        EXPECT_EQ(PPrefWrapper::GetString("S", "absent"), value);
    }
    EXPECT_FALSE(Files::Exists(SaveFile(".damaged-1")));
}

TEST(SaveFile, KeepsTypesApartAndRepeatedNamesInOrder) {
    // One name may appear under several types and twice within one. The lookup takes the first
    // integer, " +1 ", and the comma in "0,5" is dropped, which leaves 05 and so 5.
    LoadFrom(Enciphered({"EARLY", "1", "INT", "A", " +1 ", "A", "2", "FLOAT", "A", "0,5", "STRING"}));
    EXPECT_FALSE(PPrefWrapper::HasKey("EARLY"));
    EXPECT_EQ(PPrefWrapper::GetInt("A"), 1);
    EXPECT_EQ(PPrefWrapper::GetFloat("A"), 5.f);
    EXPECT_EQ(PPrefWrapper::GetString("A", "absent"), "absent");

    // Only the first of the two integers changes, but deleting the name removes it from all types
    // and leaves the store empty.
    PPrefWrapper::SetInt("A", 7);
    EXPECT_THAT(PemberPrefs::GetInts(), ElementsAre(7, 2));
    PPrefWrapper::DeleteKey("A");
    EXPECT_FALSE(PemberPrefs::HasEntry());
}

TEST(SaveFile, ErasingLeavesOnlyTheMarkers) {
    LoadFrom(kKnownFile);
    // There is no call to Save after this, so erasing must write the emptied file itself.
    SaveManager::EraseData();
    EXPECT_THAT(DecipheredSave(), ElementsAre("INT", "FLOAT", "STRING"));
}

TEST(SaveFile, EachStoreUserHasTheirOwn) {
    struct Store : platform::StoreClient {
        // The number becomes the name of the folder that holds this user's save.
        std::uint64_t UserId() const override { return 76561190000000001; }
    };
    platform::StoreClient::Install(std::make_unique<Store>());
    EXPECT_EQ(SaveManager::GetSaveLocation(), platform::DataFolder::Get() / "76561190000000001");
    // The client is installed for the whole process, so it is taken out again before later tests
    // look for their file under "standalone".
    platform::StoreClient::Install(nullptr);
}

TEST(SaveFile, ListsItsEntriesAndWritesUnderANewNameOrPassword) {
    LoadFrom(kKnownFile);
    EXPECT_THAT(PemberPrefs::GetIntNames(), ElementsAre("CURRENTSTAGE", "1-1STARS"));
    EXPECT_THAT(PemberPrefs::GetInts(), ElementsAre(5, 3));
    EXPECT_THAT(PemberPrefs::GetFloatNames(), ElementsAre("MUSICVOL"));
    EXPECT_THAT(PemberPrefs::GetFloats(), ElementsAre(1.f));
    EXPECT_THAT(PemberPrefs::GetStringNames(), ElementsAre("LevelToLoad"));
    EXPECT_THAT(PemberPrefs::GetStrings(), ElementsAre("2-3.json"));
    EXPECT_EQ(PemberPrefs::GetSaveName(), "save.kovra");
    EXPECT_EQ(PemberPrefs::GetSavePath(), SaveFile().parent_path());
    EXPECT_EQ(PemberSaver::GetPath(), SaveFile().parent_path());
    EXPECT_EQ(PemberPrefs::GetPassword(), platform::Settings::Get("savePassword"));

    // This call does not move the save: the file written below still lands beside the first one.
    PemberSaver::SetPath("/nowhere");
    PemberSaver::SetFilename("other.kovra");
    PemberSaver::SetPassword("another");
    // Saving uses the name and password in force at this moment, so both are set before it. The
    // first file must keep its contents.
    PPrefWrapper::Save();
    PemberSaver::SetFilename("save.kovra");
    PemberSaver::SetPassword("");
    EXPECT_EQ(PemberPrefs::GetSavePath(), SaveFile().parent_path());
    EXPECT_EQ(Files::Read(SaveFile()), kKnownFile);
    const std::string other = Files::Read(SaveFile().parent_path() / "other.kovra").value();
    EXPECT_NE(other, kKnownFile);
    // The second file is copied under the usual name, so the password from the settings has to be
    // the one it was written with.
    platform::Settings::Set("savePassword", "another");
    LoadFrom(other);
    EXPECT_EQ(PPrefWrapper::GetString("LevelToLoad", ""), "2-3.json");
}

// Spaces and a trailing carriage return are allowed around a number, but an integer may not have a
// fraction. Commas are dropped wherever they stand, so "1,234.5" is 1234.5 and "0,5" is 5.
TEST(SaveFile, ValueLinesAreNumbersByTheSameRulesEverywhere) {
    EXPECT_EQ(PemberPrefs::MakeInt(" -12\r"), -12);
    EXPECT_EQ(PemberPrefs::MakeInt("1.5"), std::nullopt);
    EXPECT_EQ(PemberPrefs::MakeFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(PemberPrefs::MakeFloat("0,5"), 5.f);
    EXPECT_EQ(PemberPrefs::MakeFloat("1E-05"), 1e-5f);
    EXPECT_EQ(PemberPrefs::MakeFloat("half"), std::nullopt);
}

TEST(DamagedSaveFile, CostsOnlyTheEntriesItTouches) {
    const size_t lineLength = kKnownFile.find('\n') + 1;
    // A question mark is no Base64 character, so one changed byte makes that line unreadable and
    // leaves its neighbours whole.
    const auto loadWithLineSpoilt = [&](size_t line) {
        LoadFrom(std::string(kKnownFile).replace(line * lineLength, 1, "?"));
    };

    loadWithLineSpoilt(0);
    EXPECT_THAT(PemberPrefs::GetIntNames(), ElementsAre("CURRENTSTAGE", "1-1STARS"));
    // Losing either the name or the value costs the CURRENTSTAGE entry. Reading must then find its
    // place again at 1-1STARS and not take a value for a name.
    for (const size_t nameOrValue : {1, 2}) {
        loadWithLineSpoilt(nameOrValue);
        EXPECT_THAT(PemberPrefs::GetIntNames(), ElementsAre("1-1STARS"));
        EXPECT_EQ(PPrefWrapper::GetString("LevelToLoad"), "2-3.json");
    }
}

TEST(DamagedSaveFile, IsKeptBesideEarlierOnesAndSavingGoesOn) {
    std::string noise(300, '\0');
    // The generator has its default seed, so the noise is the same in each run.
    std::ranges::generate(noise, std::minstd_rand());
    std::string flipped = kKnownFile;
    // Byte 60 lies in the third line, the value of CURRENTSTAGE. The flip turns one Base64 letter
    // into another, so the line still decodes but no longer holds what was enciphered.
    flipped[60] ^= 1;
    // 110 bytes are four whole lines and ten characters of the fifth. An empty file counts as
    // damaged too.
    const std::vector<std::string> damaged = {kKnownFile.substr(0, 110), flipped, "", noise};

    for (const std::string& contents : damaged) {
        LoadFrom(contents);
        PPrefWrapper::SetInt("AFTER", 1);
        PemberPrefs::SaveIfChanged();
        EXPECT_THAT(DecipheredSave(), IsSupersetOf({"INT", "AFTER", "FLOAT", "STRING"}));
    }
    // The copies are numbered from 1 in the order the files were loaded, and an earlier copy must
    // not be overwritten by a later one.
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(Files::Read(SaveFile(fmt::format(".damaged-{}", i + 1))), damaged[i]);
    }
}

TEST(DamagedSaveFile, IncludesOneMadeWithAnotherPassword) {
    platform::Settings::Set("savePassword", "another");
    // The known file was made with the usual password, so under this one no entry can be read from
    // it. It must still be kept unchanged, since the right password would open it.
    LoadFrom(kKnownFile);
    EXPECT_FALSE(PemberPrefs::HasEntry());
    EXPECT_EQ(Files::Read(SaveFile(".damaged-1")), kKnownFile);
}

}  // namespace
}  // namespace game
