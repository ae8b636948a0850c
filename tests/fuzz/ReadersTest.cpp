// Feeds each reader of outside data damaged copies of a sound input. It may refuse them, but never crash or hang.
// HUEMEND_FUZZ_ROUNDS sets the number of copies, or HUEMEND_FUZZ_SECONDS how long to go on making them; long runs
// belong under the sanitizers, with --gtest_shuffle --gtest_random_seed=N to vary the damage. HUEMEND_FUZZ_LAST names
// a file that holds the copy being read, so that the one that brought a reader down can be kept as a case below.

#include <chrono>
#include <fstream>
#include <random>

#include "core/prefs/SaveFileFormat.h"
#include "core/strings/DialogData.h"
#include "level/files/LevelCreator.h"
#include "platform/formats/Crypto.h"
#include "platform/formats/Csv.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "services/analytics/SegmentOfflineEventQueue.h"
#include "support/WorldTest.h"

namespace game {
namespace {

constexpr std::array kAwkward{"-1",        "2147483648", "1e999",    "nan",  "null", "[]", "{}",  "\"",
                              "\"\"",      ",",          "\n",       "\r",   "<",    "&",  "../", "\xff\xff\xff\xff",
                              "Transform", "BeeScript",  "STRING\n", "INT\n"};

class ReadersTest : public WorldTest {
protected:
    /// Reads what an earlier run found first, as it stands, and then the damaged copies.
    void Fuzz(const std::string& sound, const std::function<void(const std::string&)>& read,
              std::initializer_list<std::string_view> found = {}) {
        for (const std::string_view input : found) {
            read(std::string(input));
            TakeErrors();
        }
        const char *rounds = std::getenv("HUEMEND_FUZZ_ROUNDS"), *seconds = std::getenv("HUEMEND_FUZZ_SECONDS"),
                   *last = std::getenv("HUEMEND_FUZZ_LAST");
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + std::chrono::duration<double>(seconds ? std::atof(seconds) : 0.);
        long done = 0;
        Log::SetConsoleEnabled(false);
        for (long left = rounds    ? std::atol(rounds)
                         : seconds ? LONG_MAX
                                   : 200;
             left > 0 && (!seconds || std::chrono::steady_clock::now() < end); --left, ++done) {
            std::string input = sound;
            for (auto edits = 1 + _dice() % 3; edits > 0; --edits) Damage(input);
            if (last) std::ofstream(last, std::ios::binary | std::ios::trunc) << input;
            read(input);
            TakeErrors();
        }
        Log::SetConsoleEnabled(true);
        if (seconds) {
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            std::printf("%ld damaged copies in %.0f s\n", done, took.count());
        }
    }

private:
    void Damage(std::string& text) {
        if (text.empty()) return;
        const size_t at = _dice() % text.size(), from = _dice() % text.size(), length = 1 + _dice() % 24;
        const size_t open = text.find('"', at), close = text.find('"', open + 1);
        const char* awkward = kAwkward[_dice() % kAwkward.size()];
        switch (_dice() % 8) {
            case 0: text[at] = static_cast<char>(_dice()); break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(from, length * length)); break;
            case 3: text.insert(at, awkward); break;
            case 4: text.resize(at); break;
            default:  // Between quotes, so that the damage gets past a parser to the code behind it.
                if (open != text.npos && close != text.npos) text.replace(open + 1, close - open - 1, awkward);
        }
    }

    std::mt19937 _dice{
        static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed() * GTEST_FLAG_GET(shuffle))};
};

TEST_F(ReadersTest, SaveFile) {
    const SaveFileFormat format("password");
    Fuzz("INT\nSTARS\n1\nSTAGE\n-7\nFLOAT\nTIME\n1.5\nSTRING\nNAME\n\"text\"\n", [&](const std::string& plain) {
        std::string file;
        for (const auto line : std::views::split(plain, '\n')) file += format.Crypt({line.begin(), line.end()}) + "\n";
        // What was read, written again, reads back whole and the same.
        const PreferenceLists read = format.Read(file).lists;
        const SaveFileFormat::Contents again = format.Read(format.Write(read));
        ASSERT_FALSE(again.damaged) << plain;
        ASSERT_EQ(again.lists.ints.Names(), read.ints.Names()) << plain;
        ASSERT_EQ(again.lists.ints.Values(), read.ints.Values()) << plain;
        ASSERT_EQ(again.lists.floats.Names(), read.floats.Names()) << plain;
        ASSERT_EQ(again.lists.strings.Names(), read.strings.Names()) << plain;
        ASSERT_EQ(again.lists.strings.Values(), read.strings.Values()) << plain;
        format.Read(file.substr(0, plain.size()) + plain);
    });
}

/// The phone's store keeps what it could read, and what it writes back then reads whole.
TEST_F(ReadersTest, PhoneSave) {
    namespace Store = platform::PreferenceStore;
    const std::filesystem::path folder = platform::DataFolder::Get(), file = folder / "preferences.jsonl";
    const auto damagedCopies = [&] {
        long count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            count += entry.path().filename().string().find("damaged") != std::string::npos;
        }
        return count;
    };
    Fuzz(R"(["CURRENTSTAGE",5]
["MUSICVOL",0.5]
["LevelToLoad","0-1"]
)",
         [&](const std::string& text) {
             std::filesystem::remove_all(folder);
             std::filesystem::create_directories(folder);
             std::ofstream(file, std::ios::binary) << text;
             Store::Unload();
             Store::GetInt("CURRENTSTAGE");
             Store::GetFloat("MUSICVOL");
             Store::SetString("LevelToLoad", Store::GetString("LevelToLoad") + "\xff");
             Store::Save();
             Store::Unload();
             const auto before = damagedCopies();
             Store::HasKey("CURRENTSTAGE");
             ASSERT_EQ(damagedCopies(), before) << text;
         },
         {R"(["MUSICVOL",1e39])", R"(["MUSICVOL",-1e39])"});
}

/// What the phone's store cannot hold as it is written is damage, not another value.
TEST_F(ReadersTest, PhoneSaveOutOfRange) {
    namespace Store = platform::PreferenceStore;
    const std::filesystem::path file = platform::DataFolder::Get() / "preferences.jsonl";
    for (const char* line : {R"(["KEY",4294967301])", R"(["KEY",-2147483649])", R"(["KEY",1e39])"}) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << line << "\n";
        Store::Unload();
        EXPECT_FALSE(Store::HasKey("KEY")) << line;
    }
    Store::SetFloat("KEY", std::numeric_limits<float>::infinity());
    Store::Save();
    Store::Unload();
    EXPECT_FALSE(Store::HasKey("KEY"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-4"));
}

TEST_F(ReadersTest, LevelFile) {
    Fuzz(Resources::ReadText("Levels/YardAtDusk").value(), [](const std::string& text) {
        try {
            Spawn<LevelCreator>()->LoadLevelText(text, 0, true);
        } catch (const LevelFileError&) {
        }
        World::Reset();
    });
}

TEST_F(ReadersTest, Table) {
    Fuzz(Resources::ReadText("qm_strings").value().substr(0, 3000), &platform::Csv::Parse);
}

TEST_F(ReadersTest, Dialogs) {
    Fuzz(Resources::ReadText("dialogs").value(), &ParseDialogs);
}

TEST_F(ReadersTest, OfflineQueue) {
    const SegmentOfflineEventQueue queue{{{"Game Started", R"({"gameName":"Huemend"})"}, {"Game Completed", "{}"}}};
    Fuzz(platform::Crypto::FromBase64(queue.Serialize()).value(), [](const std::string& bytes) {
        for (const std::string& stored : {platform::Crypto::ToBase64(bytes), bytes}) {
            try {
                SegmentOfflineEventQueue::Deserialize(stored).Serialize();
            } catch (const std::runtime_error&) {
            }
        }
    });
}

}  // namespace
}  // namespace game
