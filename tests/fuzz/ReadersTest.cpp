// Feeds each reader of outside data damaged copies of a sound input. It may refuse them, but never crash or hang.
// HUEMEND_FUZZ_ROUNDS sets the number of copies; long runs belong under the sanitizers.

#include <random>

#include "core/prefs/SaveFileFormat.h"
#include "core/strings/DialogData.h"
#include "level/files/LevelCreator.h"
#include "platform/formats/Crypto.h"
#include "platform/formats/Csv.h"
#include "services/analytics/SegmentOfflineEventQueue.h"
#include "support/WorldTest.h"

namespace game {
namespace {

constexpr std::array kAwkward{"-1",        "2147483648", "1e999",    "nan",  "null", "[]", "{}",  "\"",
                              "\"\"",      ",",          "\n",       "\r",   "<",    "&",  "../", "\xff\xff\xff\xff",
                              "Transform", "BeeScript",  "STRING\n", "INT\n"};

class ReadersTest : public WorldTest {
protected:
    void Fuzz(const std::string& sound, const std::function<void(const std::string&)>& read) {
        const char* rounds = std::getenv("HUEMEND_FUZZ_ROUNDS");
        Log::SetConsoleEnabled(false);
        for (long left = rounds ? std::atol(rounds) : 200; left > 0; --left) {
            std::string input = sound;
            for (auto edits = 1 + _dice() % 3; edits > 0; --edits) Damage(input);
            read(input);
            TakeErrors();
        }
        Log::SetConsoleEnabled(true);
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
        format.Read(format.Write(format.Read(file).lists));
        format.Read(file.substr(0, plain.size()) + plain);
    });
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
