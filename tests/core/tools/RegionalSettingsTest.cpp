// The tables read the same, and the save file is written the same, under a regional setting that writes one half as
// 0,5. A library or a platform may switch the process to the player's setting; nothing of ours may then change.

#include <clocale>
#include <cstdlib>
#include <locale>

#include <unistd.h>

#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PemberPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/strings/DialogData.h"
#include "core/strings/StringManager.h"
#include "engine/scene/Template.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/WorldTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCommaLocale = "de_DE.UTF-8";

/// What the German setting does to C++ streams: a comma before the decimals, and a point between thousands. The
/// locale that it is given to owns it.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class RegionalSettings : public WorldTest {
protected:
    /// Few machines have a German setting installed, so the suite builds one of its own.
    static void SetUpTestSuite() {
        _locales = fs::temp_directory_path() / fmt::format("huemend-locales-{}", getpid());
        fs::create_directories(_locales);
        const std::string build =
            fmt::format("localedef -i de_DE -f UTF-8 '{}/{}' >/dev/null 2>&1", _locales.string(), kCommaLocale);
        _built = std::system(build.c_str()) == 0;
        setenv("LOCPATH", _locales.c_str(), 1);
    }

    static void TearDownTestSuite() {
        unsetenv("LOCPATH");
        fs::remove_all(_locales);
    }

    void SetUp() override { ASSERT_TRUE(_built) << "localedef could not build " << kCommaLocale; }

    void TearDown() override { UseCommaSetting(false); }

    static void UseCommaSetting(bool comma) {
        std::setlocale(LC_ALL, comma ? kCommaLocale : "C");
        // The C++ side is made by hand: a named locale would be loaded through a path that leaks inside the C library.
        std::locale::global(comma ? std::locale(std::locale::classic(), new CommaDecimals) : std::locale::classic());
    }

    /// What a reader makes of its input under the usual setting and under the comma one.
    template <class Read>
    static auto UnderBothSettings(Read read) {
        UseCommaSetting(false);
        auto usual = read();
        UseCommaSetting(true);
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
        auto comma = read();
        UseCommaSetting(false);
        return std::pair(usual, comma);
    }

private:
    static inline fs::path _locales;
    static inline bool _built = false;
};

TEST_F(RegionalSettings, TheSoundTableReadsTheSame) {
    const std::string table = Resources::ReadText(SoundManager::SOUNDINFOPATH).value() + "99,Half,0.5\n";
    const auto [usual, comma] = UnderBothSettings([&] {
        std::vector<double> volumes;
        for (const auto& sound : SoundManager::ParseSoundTable(table)) volumes.push_back(sound.volume);
        return volumes;
    });
    EXPECT_EQ(usual.back(), 0.5);
    EXPECT_EQ(comma, usual);
}

TEST_F(RegionalSettings, TheStringTableReadsTheSame) {
    PPrefWrapper::SetInt("LANGUAGE", Language::GERMAN);
    const auto [usual, comma] = UnderBothSettings([] {
        Instantiate(Template{"Prefabs/Managers/StringManager"});
        StringManager& strings = *StringManager::Instance();
        std::vector<std::string> texts;
        for (int id = -1; id < 355; ++id) texts.push_back(strings.GetString(id));
        strings.GetObject()->DestroyNow();
        return texts;
    });
    EXPECT_EQ(usual.at(static_cast<int>(qm_string::Yes) + 1), "Ja");
    EXPECT_EQ(comma, usual);
}

TEST_F(RegionalSettings, TheDialogDataReadsTheSame) {
    const std::string xml = Resources::ReadText("dialogs").value();
    const auto [usual, comma] = UnderBothSettings([&] {
        std::vector<float> durations;
        const AllDialogs dialogs = ParseDialogs(xml).value();
        for (const auto& sequence : dialogs.DialogSequences) {
            for (const Dialog& dialog : sequence.Dialogs) durations.push_back(dialog.Duration);
        }
        return durations;
    });
    EXPECT_THAT(usual, testing::Contains(1.5f));
    EXPECT_EQ(comma, usual);
}

TEST_F(RegionalSettings, TheSaveFileIsWrittenAndReadTheSame) {
    const fs::path file = platform::DataFolder::Get() / "standalone" / "save.kovra";
    const auto [usual, comma] = UnderBothSettings([&] {
        PPrefWrapper::SetFloat("HALF", 0.5f);
        PPrefWrapper::SetFloat("LONG", 1234.5678f);
        PPrefWrapper::Save();
        PemberPrefs::ReLoad();
        return std::tuple(platform::Files::Read(file).value(), PPrefWrapper::GetFloat("HALF"),
                          PPrefWrapper::GetFloat("LONG"));
    });
    EXPECT_EQ(std::get<1>(usual), 0.5f);
    EXPECT_EQ(comma, usual);
}

}  // namespace
}  // namespace game
