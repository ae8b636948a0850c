/*
 * Checks calls that are put off by time, by frames or by a condition, then the lookup of
 * singletons and the register of named tweens. Scheduled calls append a letter to a string, so one
 * comparison shows which calls ran and in what order. Nothing runs by itself: the tests step the
 * clock, and a letter x marks a call that must not happen.
 */
#include "core/tween/DelayedCalls.h"

#include "core/Singleton.h"
#include "core/tween/TweenManager.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace TweenUtilities;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

class Lighthouse : public Singleton<Lighthouse> {};

class DelayedCalls : public WorldTest {
protected:
    // The returned delegate holds a pointer to the fixture, so it must not run after the test has
    // ended.
    EmptyDelegate Note(char mark) {
        return [this, mark] { calls += mark; };
    }

    std::string calls;
};

TEST_F(DelayedCalls, NoWaitMeansAtOnce) {
    // The returned handle is empty because the call has already run and nothing is left to stop.
    EXPECT_FALSE(RunAfterDelay(Note('a'), 0.f));
    RunAfterXFrame(Note('b'), 0);
    // The condition says how long to wait, not when to run: the call comes once it is false.
    RunAfterCondition([] { return false; }, Note('c'));
    EXPECT_EQ(calls, "abc");
}

// During the paused second only r advances. Then g needs 0.5 s of scaled time: 0.4 is too little,
// 0.4 + 0.2 is enough.
TEST_F(DelayedCalls, OnlyRealTimePassesInAPause) {
    RunAfterDelay(Note('g'), 0.5f);
    RunAfterDelay(Note('r'), 0.5f, true);
    StopCoroutine(RunAfterDelay(Note('x'), 0.5f, true));
    Time::SetScale(0.f);
    StepSeconds(1.f);
    Time::SetScale(1.f);
    StepSeconds(0.4f);
    EXPECT_EQ(calls, "r");
    StepSeconds(0.2f);
    EXPECT_EQ(calls, "rg");
}

TEST_F(DelayedCalls, CountFramesAndWaitOutConditions) {
    bool busy = true;
    RunAfterXFrame(Note('2'), 2);
    RunAfterFrame(Note('1'));
    RunAfterFrameAndDelay(Note('d'), 4 * kFrame);
    RunAfterCondition([&] { return busy; }, Note('c'));
    for (const char* expected : {"1", "12", "12", "12d"}) {
        StepFrames();
        EXPECT_EQ(calls, expected);
    }
    busy = false;
    StepFrames(2);
    EXPECT_EQ(calls, "12dc");
}

// Loading Bare1 again keeps a. Loading BareSecret drops the plain delay x but not b, which was
// scheduled through RunAfterFrameAndDelay.
TEST_F(DelayedCalls, OnlyADelayIsDroppedByASceneOfAnotherName) {
    Scenes::Open("Bare1");
    RunAfterDelay(Note('a'), 0.1f);
    Scenes::Load("Bare1");
    StepSeconds(0.2f);
    RunAfterDelay(Note('x'), 0.1f);
    RunAfterFrameAndDelay(Note('b'), 0.1f);
    Scenes::Load("BareSecret");
    StepSeconds(0.2f);
    EXPECT_EQ(calls, "ab");
}

// Switching the owner off at the start does not hold back a, due at 0.1 s. The others fall due
// after the owner is destroyed at 0.2 s.
TEST_F(DelayedCalls, EndWithTheirOwnerButNotWhenItIsSwitchedOff) {
    auto* owner = Spawn<Lighthouse>();
    RunAfterDelay(owner, Note('a'), 0.1f);
    RunAfterDelay(owner, Note('x'), 0.3f);
    RunAfterXFrame(owner, Note('x'), 20);
    RunAfterFrameAndDelay(owner, Note('x'), 0.3f);
    RunAfterCondition(
        owner, [] { return Time::Now() < 0.3; }, Note('x'));
    owner->GetObject()->SetActive(false);
    StepSeconds(0.2f);
    owner->GetObject()->DestroyNow();
    StepSeconds(0.5f);
    EXPECT_EQ(calls, "a");
}

// The source file has to be noted when the call is scheduled, since by the time it throws the
// scheduling function has long returned.
TEST_F(DelayedCalls, AFailureNamesWhoScheduledIt) {
    RunAfterDelay([] { throw std::runtime_error("boom"); }, 0.1f);
    StepSeconds(0.2f);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("boom"), _, "Original Caller: ", HasSubstr("DelayedCallsTest.cpp")));
}

using SingletonTest = WorldTest;

// An inactive object is not found. Once found, second is kept even though first becomes active,
// and a new search happens only after second is destroyed.
TEST_F(SingletonTest, FindsAnActiveObjectAndKeepsItUntilItIsDestroyed) {
    auto* first = Spawn<Lighthouse>();
    first->GetObject()->SetActive(false);
    EXPECT_EQ(Lighthouse::Instance(), nullptr);

    auto* second = Spawn<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), second);
    first->GetObject()->SetActive(true);
    EXPECT_EQ(Lighthouse::Instance(), second);
    second->GetObject()->DestroyNow();
    EXPECT_EQ(Lighthouse::Instance(), first);
}

TEST_F(SingletonTest, UsingOneThatIsNotThereThrowsWithItsName) {
    // Asking for a missing instance is harmless and tests as false; the exception comes from using
    // it through the arrow.
    EXPECT_FALSE(Lighthouse::Instance());
    EXPECT_THAT([] { Lighthouse::Instance()->GetObject(); },
                testing::ThrowsMessage<MissingError>("There is no Lighthouse in the loaded scenes"));
}

using TweenManagerTest = WorldTest;

TEST_F(TweenManagerTest, ANameIsTakenUntilItsSequenceEnds) {
    EXPECT_TRUE(TweenManager::AddTween("move", Tweens::Sequence().AppendInterval(0.1f)));
    // The refused sequence does not replace the running one, which lasts 0.1 s and frees the name
    // when it ends.
    EXPECT_FALSE(TweenManager::AddTween("move", Tweens::Sequence()));
    EXPECT_TRUE(TweenManager::GetTween("move").IsActive());
    StepSeconds(0.2f);
    EXPECT_TRUE(TweenManager::AddTween("move", Tweens::Sequence()));
}

}  // namespace
}  // namespace game
