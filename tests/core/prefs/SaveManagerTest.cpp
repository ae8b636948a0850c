/*
 * The tests drive SaveManager's functions and check the outcome through its getters or straight in
 * PPrefWrapper, so they fix the key names and stored formats as well as the results. Several of
 * them, such as the one that first expects no secret level to be unlocked, hold only if the store
 * has no entries left by another test. Values written directly through PPrefWrapper stand for
 * damaged saves, which the getters have to bring back into range.
 */
#include "core/prefs/SaveManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/prefs/PPrefWrapper.h"

namespace game {
namespace {

using namespace SaveManager;
using testing::ElementsAre;
using testing::Optional;

// Levels 1 to 3 get three stars and level 4 gets one, so 3 + 3 + 3 + 1 = 10.
void EarnTenStars(int world) {
    for (int level = 1; level <= 4; ++level) SetLevelStars(fmt::format("{}-{}", world, level), level < 4 ? 3 : 1);
}

TEST(SaveManager, OnlyABetterScoreIsStored) {
    // A score of 0 does not beat a missing entry, so not even the key is created.
    SaveLevelHighScore("1-1", 0);
    EXPECT_FALSE(PPrefWrapper::HasKey("1-1HIGHSCORE"));
    SaveLevelHighScore("1-1", 80);
    SaveLevelHighScore("1-1", 50);
    EXPECT_EQ(PPrefWrapper::GetInt("1-1HIGHSCORE"), 80);
}

TEST(SaveManager, CountsStarsAndPlayedLevelsByWorld) {
    EarnTenStars(2);
    SetLevelStars("3-10", 1);
    SetLevelStars("0-1", 3);
    for (const char* level : {"2-1", "2-10", "0-5"}) SetLevelPlayed(level);

    EXPECT_THAT(GetStarsInWorld(2), ElementsAre(3, 3, 3, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(GetStarsInWorld(5), ElementsAre());
    // World 2 gives 10 and level 3-10 gives 1; the three stars of 0-1 stay out of the total
    // because world 0 holds the secret levels.
    EXPECT_EQ(GetAllNormalLevelStars(), 11);
    // Four levels of world 2 have stars, but the count follows the played marks, which only 2-1
    // and 2-10 carry.
    EXPECT_EQ(GetCompletedLevelsByWorld(2), 2);
    EXPECT_EQ(GetCompletedLevelsByWorld(0), 1);
    EXPECT_EQ(GetCompletedLevelsByWorld(5), 0);
}

TEST(SaveManager, EachWorldGrantsTheNextSecretLevelOnce) {
    // Three stars must not be taken for ten: if they were, the first pass would grant two levels
    // and the last one unlocked would be 2.
    SetLevelStars("1-1", 3);
    int granted = 0;
    // The mixed order shows that secret levels are handed out in the order in which worlds
    // qualify, not by world number. The repeated update must grant nothing more, and the fourth
    // world finds no further level, so the expected values run 1, 2, 3, 3.
    for (const int world : {3, 1, 4, 2}) {
        EarnTenStars(world);
        UpdateSecretUnlockStatus();
        UpdateSecretUnlockStatus();
        EXPECT_TRUE(HasUnlockedSecretLevelOfWorld(world));
        EXPECT_EQ(GetLastUnlockedSecretLevel(), std::min(++granted, 3));
    }
    EXPECT_FALSE(HasUnlockedSecretLevel(4));
}

TEST(SaveManager, AShowcaseIsClearedWithoutLockingTheLevelAgain) {
    EXPECT_FALSE(HasUnlockedAnySecretLevel());
    EXPECT_FALSE(ShouldShowcaseAnySecretLevel());
    SetUnlockedSecretLevel(2);
    EXPECT_TRUE(HasUnlockedAnySecretLevel());
    EXPECT_TRUE(ShouldShowcaseSecretLevel(2));
    EXPECT_FALSE(ShouldShowcaseSecretLevel(1));
    ClearShowcaseSecretLevel(2);
    EXPECT_FALSE(ShouldShowcaseAnySecretLevel());
    // Clearing keeps the key and changes its value, so the existence of the key does not mean that
    // a showcase is due.
    EXPECT_TRUE(PPrefWrapper::HasKey("SECRETUNLOCKEDSHOWCASE_2"));
    EXPECT_TRUE(HasUnlockedSecretLevel(2));
}

TEST(SaveManager, SwitchesWithoutEffectStillReadBackWhatWasStored) {
    EXPECT_FALSE(GetHardMode());
    EXPECT_FALSE(GetFirstFreezePickup());
    SetHardMode(true);
    SetFirstFreezePickup();
    EXPECT_TRUE(GetHardMode());
    EXPECT_TRUE(GetFirstFreezePickup());
    SetHardMode(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PPrefWrapper::GetInt("HARDMODE", -1), 0);

    SetCurrentStage(5);
    EXPECT_FALSE(IsNewToStage(4));
    EXPECT_TRUE(IsNewToStage(5));
    EXPECT_TRUE(IsNewToStage(6));
}

TEST(SaveManager, ListsNewlyUnlockedStages) {
    SetNewlyUnlocked(12);
    SetNewlyUnlocked(3);
    EXPECT_EQ(PPrefWrapper::GetString("NEWUNLOCKEDLEVEL"), "12 3");
    // The answer is 12 although 3 was added last.
    EXPECT_EQ(GetLatestUnlockedLevel(), 12);
    ClearNewlyUnlockedLevels();
    EXPECT_FALSE(GetNewlyUnlockedLevels());
    EXPECT_EQ(GetLatestUnlockedLevel(), -2);
}

TEST(SaveManager, TheLastChapterHasNoTransition) {
    // Neither call may leave a transition pending, so the result is 0 until chapter 3 is set.
    SetIsTransitioningChapter(4);
    SetTransitionedChapter(1);
    EXPECT_EQ(GetIsTransitioningAnyChapter(), 0);
    SetIsTransitioningChapter(3);
    EXPECT_EQ(GetIsTransitioningAnyChapter(), 3);
}

TEST(SaveManager, FadeColoursAreRoundedAndReadBackOpaque) {
    // Half of 255 is 127.5, which rounds to 128 or 80 in hex; -1 and 2 are clamped to 00 and FF,
    // and the alpha of 0 is not stored.
    SetLastFadeColour({0.5f, -1.f, 2.f, 0.f});
    EXPECT_EQ(PPrefWrapper::GetString("LASTFADECOLOUR"), "8000FF");
    EXPECT_EQ(GetLastFadeColour(), Color::FromHex(0x8000ff));
}

TEST(SaveManager, NonsenseReadsAsTheDefaultOrTheNearestValidValue) {
    PPrefWrapper::SetInt("CURRENTSTAGE", 9999);
    PPrefWrapper::SetInt("CURRENTPLAYINGSTAGE", -7);
    PPrefWrapper::SetInt("STORYSELECTION", 99);
    PPrefWrapper::SetInt("BUTTONPROMPTSTYPE", 3);
    PPrefWrapper::SetInt("1-1STARS", 1 << 30);
    PPrefWrapper::SetString("LASTFADECOLOUR", "12zz");
    // Only 7 survives: x is no number, 99999999999 does not fit an int, and -1 and 400 are no
    // valid stages.
    PPrefWrapper::SetString("NEWUNLOCKEDLEVEL", " x  7 -1 99999999999 400");
    EXPECT_EQ(GetCurrentStage(), 40);
    EXPECT_EQ(GetCurrentPlayingStage(), 0);
    EXPECT_EQ(GetGotoStorySelectionIndex(), 6);
    EXPECT_EQ(GetButtonPromptsType(), Constants::PromptsTypes::KEYBOARD);
    EXPECT_EQ(GetLevelStars("1-1"), 3);
    EXPECT_EQ(GetLastFadeColour(), Color::White());
    EXPECT_THAT(GetNewlyUnlockedLevels(), Optional(ElementsAre(7)));

    // The current stage goes no lower than 1, whereas the stage being played may be 0, as checked
    // above.
    PPrefWrapper::SetInt("CURRENTSTAGE", 0);
    PPrefWrapper::SetString("NEWUNLOCKEDLEVEL", "");
    EXPECT_EQ(GetCurrentStage(), 1);
    EXPECT_EQ(GetLatestUnlockedLevel(), -2);
}

}  // namespace
}  // namespace game
