// What both preference stores promise: nothing saved is lost to a crash, a kill or a full disk.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PemberPrefs.h"
#include "platform/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace engine;
using platform::Device::Kind;
namespace Files = platform::Files;

constexpr int kKeyCount = 60;

// Runs each test once per device kind. The kind decides which store lies behind PPrefWrapper, so
// the tests go through that wrapper, and File names the file the store in use writes.
class Durability : public WorldTest, public testing::WithParamInterface<Kind> {
protected:
    Durability() { platform::Device::SetKind(GetParam()); }

    static std::filesystem::path File() {
        return platform::DataFolder::Get() /
               (GetParam() == Kind::Phone ? "preferences.jsonl" : "standalone/save.kovra");
    }

    /// Loses what is in memory, as the end of the process does.
    static void Crash() {
        // Both stores are unloaded whichever is in use, so the next read has to come from disk.
        PemberPrefs::Unload();
        platform::PreferenceStore::Unload();
    }

    // Gives all keys the same number and saves once, so two different numbers in one file would
    // betray a half-made save.
    static void SaveGeneration(int generation) {
        for (int key = 0; key < kKeyCount; ++key) PPrefWrapper::SetInt(fmt::format("KEY{}", key), generation);
        PPrefWrapper::Save();
    }

    static bool HoldsOneWholeGeneration() {
        // Generations start at 1, so the default of -1 cannot be mistaken for a saved one.
        const int generation = PPrefWrapper::GetInt("KEY0", -1);
        for (int key = 0; key < kKeyCount; ++key) {
            if (PPrefWrapper::GetInt(fmt::format("KEY{}", key)) != generation) return false;
        }
        return true;
    }

    /// Kills a process that saves over and over, that long after its first save.
    static void KillWhileSaving(useconds_t microseconds) {
        // The pipe carries no data. The child closes its writing end after its first save, and the
        // parent sees that as the end of the stream.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SaveGeneration(1);
            close(ready[1]);
            // The loop has no end, so the child cannot return into the test runner; the kill below
            // stops it.
            for (int generation = 2;; ++generation) SaveGeneration(generation);
        }
        // The parent's own copy must be closed first, or the read below would wait for ever.
        close(ready[1]);
        char nothing;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        usleep(microseconds);
        // SIGKILL cannot be caught, so the child gets no chance to finish a write. Waiting for it
        // ensures it is gone before the file is read.
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
    }
};

TEST_P(Durability, AChangeIsStoredByTheEndOfItsFrame) {
    PPrefWrapper::SetInt("COUNT", 3);
    PPrefWrapper::SetFloat("VOLUME", 1.f);
    PPrefWrapper::SetString("GONE", "soon");
    PPrefWrapper::SetString("TEXT", "two\nlines");
    // Nothing calls Save here. The first frame stores "GONE" and the second must store its
    // removal, so a deletion has to count as a change.
    StepFrames();
    PPrefWrapper::DeleteKey("GONE");
    StepFrames();
    Crash();
    EXPECT_EQ(PPrefWrapper::GetInt("COUNT"), 3);
    EXPECT_EQ(PPrefWrapper::GetFloat("VOLUME"), 1.f);
    EXPECT_EQ(PPrefWrapper::GetString("TEXT"), "two\nlines");
    EXPECT_FALSE(PPrefWrapper::HasKey("GONE"));
    EXPECT_EQ(World::FindByName("★PemberSaver") == nullptr, GetParam() == Kind::Phone);
}

TEST_P(Durability, AFrameThatChangesNothingWritesNothing) {
    SaveGeneration(1);
    // With the file gone, even a write of identical contents would show. Setting the value already
    // held and deleting an absent key must not cause one.
    std::filesystem::remove(File());
    PPrefWrapper::SetInt("KEY0", 1);
    PPrefWrapper::DeleteKey("ABSENT");
    StepFrames();
    EXPECT_FALSE(Files::Exists(File()));
}

TEST_P(Durability, AKillAtAnyMomentLeavesTheOldOrTheNewContents) {
    for (int round = 0; round < 40; ++round) {
        // The delay grows from 0 to 3783 microseconds over the rounds, so the kills land at
        // different points of a save. Crash then drops the values read in the round before.
        KillWhileSaving(round * 97);
        Crash();
        ASSERT_TRUE(HoldsOneWholeGeneration()) << "round " << round;
    }
    EXPECT_FALSE(Files::Exists(File().string() + ".damaged-1"));
}

TEST_P(Durability, AFailedWriteLeavesTheOldFileAndIsMadeGoodAtQuit) {
    SaveGeneration(1);
    const auto before = Files::Read(File());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, so that it can be raised again. Writing past it sends
    // SIGXFSZ, which ends a process by default; with the signal ignored, the write fails with an
    // error instead.
    const rlimit diskFull{100, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    Log::SetConsoleEnabled(false);  // The console may be a file too.
    setrlimit(RLIMIT_FSIZE, &diskFull);
    SaveGeneration(2);
    // Three further frames pass, yet just one error is expected below.
    StepFrames(3);
    setrlimit(RLIMIT_FSIZE, &usual);
    Log::SetConsoleEnabled(true);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Could not write")));
    EXPECT_EQ(Files::Read(File()), before);

    // The limit is lifted by now, and memory still holds generation 2. Quitting must write it
    // before Crash throws it away.
    World::NotifyQuit();
    Crash();
    EXPECT_EQ(PPrefWrapper::GetInt("KEY0"), 2);
}

TEST_P(Durability, ACutFileIsKeptAndItsStartIsStillRead) {
    SaveGeneration(7);
    // On the desktop a short line takes 25 bytes, so the cut leaves eight whole lines and part of
    // a ninth. KEY1 and its value are lines four and five.
    const std::string cut = Files::Read(File())->substr(0, 205);
    Files::WriteAtomically(File(), cut);
    Crash();
    std::vector<std::string> warnings;
    const Log::Listener listener([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    });
    EXPECT_EQ(PPrefWrapper::GetInt("KEY1"), 7);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::EndsWith(
                              fmt::format("is damaged; kept as {}.damaged-1", File().filename().string()))));

    // This frame must leave a sound file behind: the second load still finds KEY1 and makes no
    // second damaged copy.
    StepFrames();
    Crash();
    EXPECT_EQ(PPrefWrapper::GetInt("KEY1"), 7);
    EXPECT_EQ(Files::Read(File().string() + ".damaged-1"), cut);
    EXPECT_FALSE(Files::Exists(File().string() + ".damaged-2"));
}

INSTANTIATE_TEST_SUITE_P(BothStores, Durability, testing::Values(Kind::Desktop, Kind::Phone),
                         [](const auto& test) { return test.param == Kind::Phone ? "Phone" : "Desktop"; });

}  // namespace
}  // namespace game
