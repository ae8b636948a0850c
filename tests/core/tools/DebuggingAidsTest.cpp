// The small aids that authors place in a scene while they look into it.

#include <set>

#include "core/Prelude.h"
#include "core/tools/TipManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace engine;

using testing::ElementsAre;
using testing::HasSubstr;

class DebuggingAids : public WorldTest {
protected:
    // Returns the recorded messages with the given prefix in the order in which they were logged,
    // so a test can ignore unrelated ones.
    std::vector<std::string> InfoLines(std::string_view prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : _infos) {
            if (line.starts_with(prefix)) lines.push_back(line);
        }
        return lines;
    }

private:
    std::vector<std::string> _infos;
    // The listener writes into _infos, so it is declared after it: members are built in order and
    // destroyed in reverse, and the list therefore outlives the listener.
    Log::Listener _listener{[this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Info) _infos.emplace_back(message);
    }};
};

TEST_F(DebuggingAids, AnObjectHangsUnderItsParentAtTheOffsetAndTheFixedScale) {
    Scenes::Open("DebuggingAids");
    StepFrames();
    const Object* badge = World::FindByName("Badge");
    EXPECT_EQ(badge->Parent(), World::FindByName("Holder"));
    const Transform& placed = *badge->GetTransform();
    EXPECT_EQ(placed.LocalPosition(), Vec3(0.5f, -1.f, 0.f));
    EXPECT_EQ(placed.LocalScale(), Vec3(0.563f, 0.563f, 1.f));
    EXPECT_EQ(placed.LocalRotation(), kNoRotation);

    const Object* loose = World::FindByName("Loose");
    // An object without a parent to hang under stays at the top level.
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(loose->GetTransform()->LocalPosition(), Vec3(2.f, 2.f, 0.f));
}

TEST_F(DebuggingAids, ALevelObjectReportsItsSortingOrderTwoSecondsIn) {
    Scenes::Open("DebuggingAids");
    // Checking at 1.9 s and again at 2.1 s brackets the two seconds without depending on the exact
    // frame.
    StepSeconds(1.9f);
    EXPECT_THAT(InfoLines("[PS]"), ElementsAre());
    StepSeconds(0.2f);
    EXPECT_THAT(InfoLines("[PS]"), ElementsAre("[PS] Counted - 7"));
}

TEST_F(DebuggingAids, ATipIsALineOfTheTipsThatIsNotEmpty) {
    // This must come before the folder is added, while no tips can be found.
    EXPECT_THROW(TipManager::GetRandomTip(), ResourceError);
    platform::Files::WriteAtomically(platform::DataFolder::Get() / "tips.txt",
                                     "\nWait for her.\n\n\nA loop is a wait.\n");
    Resources::AddRoot(platform::DataFolder::Get());
    std::set<std::string> seen;
    // If both tips are equally likely, 40 draws miss one of them about once in 500 billion runs.
    for (int i = 0; i < 40; ++i) seen.insert(TipManager::GetRandomTip());
    // A set is sorted, so the order here is alphabetical and not that of the file. An empty line
    // drawn even once would appear as a third element.
    EXPECT_THAT(seen, ElementsAre("A loop is a wait.", "Wait for her."));
}

}  // namespace
}  // namespace game
