/*
 * Plays tweens and sequences against a stepped clock and compares the animated value or transform
 * with what the curve should give at that moment. Linear builds a plain tween on value that
 * belongs to place, so that it can be found, killed or ended through that target. Note makes
 * callbacks that add a word to heard, whose order shows which callbacks ran and when.
 */
#include "engine/base/Names.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TweenTest : public WorldTest {
protected:
    Tween Linear(float end, float duration) { return Tweens::To(place, value, end, duration).SetEase(Ease::Linear); }
    TweenCallback Note(std::string word) {
        return [this, word = std::move(word)] { heard.push_back(word); };
    }

    Ref<Transform> place = Object::Create("Target")->GetTransform();
    float value = 0.f;
    std::vector<std::string> heard;
};

TEST(EaseTest, CurvesHaveNoJumpsAndTheirKnownShapes) {
    for (const EnumMember& ease : EnumMembers<Ease>()) {
        for (float t = 0.f; t < 1.f; t += 0.0001f) {
            const Ease curve = static_cast<Ease>(ease.value);
            // Neighbouring samples lie 0.0001 apart, so a difference of 0.015 allows a slope of
            // 150: steep curves pass, while a break between two pieces of a curve does not.
            ASSERT_NEAR(Eased(curve, t), Eased(curve, t + 0.0001f), 0.015f) << ease.name << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.001f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Linear(0.3f, 1.f).SetDelay(0.5f).OnComplete(Note("done"));
    StepSeconds(0.25f);
    // Changed during the delay, so the tween must start from 10.3. At one second it is halfway:
    // 10.3 - 10 / 2 = 5.3.
    value = 10.3f;
    StepSeconds(0.75f);
    EXPECT_NEAR(value, 5.3f, 0.01f);
    StepSeconds(1.f);
    EXPECT_EQ(value, 0.3f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(TweenTest, FromJumpsAtOnceAndRotationTakesTheShorterWay) {
    value = 2.f;
    // Relative makes the 3 an offset from 2, and From starts there, so value jumps to 5 and runs
    // back to 2, passing 3.5 at half time.
    Linear(3.f, 1.f).SetRelative().From();
    EXPECT_EQ(value, 5.f);
    place->SetLocalAngle(170.f);
    // From 170 to -150 is 40 degrees through 180 but 320 the other way. Halfway along the shorter
    // one is 190, which reads as -170.
    Tweens::Rotate(place, -150.f, 1.f).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 3.5f, 0.01f);
    EXPECT_NEAR(place->LocalAngle(), -170.f, 0.1f);
}

TEST_F(TweenTest, SequenceLaysOutItsPartsAndLoopsWithItsCallbacks) {
    // The joined move starts with the first tween and lasts until 2, so the interval fills 2 to 3
    // and the second tween 3 to 4. One loop is 4 seconds: 3.5 is halfway from 1 to 3, and 4.5 is
    // 0.5 into the second loop, where value and x start over from 0.
    const Sequence sequence = Tweens::Sequence()
                                  .Append(Linear(1.f, 1.f))
                                  .Join(Tweens::MoveX(place, 4.f, 2.f).SetEase(Ease::Linear))
                                  .AppendInterval(1.f)
                                  .Append(Linear(3.f, 1.f))
                                  .AppendCallback(Note("end"))
                                  .InsertCallback(0.f, Note("start"))
                                  .SetLoops(2);
    EXPECT_EQ(sequence.Duration(), 8.f);
    StepSeconds(3.5f);
    EXPECT_NEAR(value, 2.f, 0.01f);
    StepSeconds(1.f);
    EXPECT_NEAR(value, 0.5f, 0.01f);
    EXPECT_NEAR(place->Position().x, 1.f, 0.01f);
    StepSeconds(4.f);
    EXPECT_THAT(heard, ElementsAre("start", "end", "start", "end"));
}

TEST_F(TweenTest, EndlessYoyoPausesAndCannotBeCompleted) {
    const Sequence pulse =
        Tweens::Sequence().Append(Linear(1.f, 1.f)).Append(Linear(5.f, 1.f)).SetLoops(kForever, LoopType::Yoyo);
    StepSeconds(3.5f);
    // The second pass runs backwards from 2 seconds, so 3.5 shows the same as 0.5. The paused
    // second does not count; two more reach 5.5, which is 1.5 into a forward pass and halfway from
    // 1 to 5.
    EXPECT_NEAR(value, 0.5f, 0.01f);
    pulse.Pause();
    Tweens::CompleteAll();
    StepSeconds(1.f);
    pulse.Play();
    StepSeconds(2.f);
    EXPECT_NEAR(value, 3.f, 0.01f);
}

TEST_F(TweenTest, CompletingRunsInnerCallbacksOnlyWhenAskedAndNeverTwice) {
    Tweens::Sequence(place).Append(Linear(1.f, 1.f)).AppendCallback(Note("skipped")).OnComplete(Note("first"));
    Tweens::Complete(place);
    EXPECT_EQ(value, 1.f);

    const Sequence second = Tweens::Sequence().AppendInterval(1.f);
    // Completes the sequence from inside one of its own callbacks. The callback is already under
    // way and must not run again, while those after it still do, followed by the completion.
    second.AppendCallback([&] {
        heard.emplace_back("inner");
        second.Complete(InnerCallbacks::Run);
    });
    second.AppendInterval(5.f).AppendCallback(Note("last")).OnComplete(Note("second"));
    StepSeconds(1.1f);
    EXPECT_THAT(heard, ElementsAre("first", "inner", "last", "second"));
}

TEST_F(TweenTest, KillsByTargetOrIdWithoutCallingBack) {
    Linear(1.f, 1.f).OnComplete(Note("by target"));
    Tweens::Sequence().AppendInterval(1.f).SetId("wait").OnComplete(Note("by id"));
    Tweens::Sequence().AppendInterval(1.f).OnComplete(Note("spared"));
    EXPECT_TRUE(Tweens::IsTweening(place));
    Tweens::Kill(place);
    Tweens::Kill("wait");
    EXPECT_FALSE(Tweens::IsTweening(place));
    StepSeconds(2.f);
    EXPECT_THAT(heard, ElementsAre("spared"));
}

TEST_F(TweenTest, EndsWithItsTargetAndACallbackWithItsOwner) {
    Tweens::MoveX(place, 1.f, 1.f).OnComplete(Note("of the dead target"));
    // The target dies at 0.5, but the sequence itself has no target and runs on. The callback
    // owned by place is dropped silently; the one without an owner runs, fails on the dead
    // reference and gives the one error, which does not stop the next.
    Tweens::Sequence()
        .Append(Tweens::Scale(place, 2.f, 1.f))
        .InsertCallback(0.5f, [&] { place->GetObject()->DestroyNow(); })
        .AppendCallback(place, Note("of the dead owner"))
        .AppendCallback([&] { place->SetLocalAngle(1.f); })
        .AppendCallback(Note("goes on"));
    StepSeconds(2.f);
    EXPECT_THAT(heard, ElementsAre("goes on"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhilePaused) {
    Time::SetScale(0.f);
    Tweens::MoveX(place, 1.f, 0.1f);
    // Applies to tweens made from now on, so the move along x, made before, stands still with the
    // clock.
    Tweens::SetUnscaledByDefault(true);
    Tweens::MoveY(place, 1.f, 0.1f);
    StepSeconds(1.f);
    EXPECT_EQ(place->Position2D(), Vec2(0.f, 1.f));
}

TEST_F(TweenTest, PunchesAndOverlappingShakesComeBackToRest) {
    Tweens::PunchScale(place, Vec3(1.f), 1.5f, {.vibrato = 1});
    Tweens::ShakePosition(place, 1.f);
    float largestScale = 0.f, furthest = 0.f;
    for (int frame = 0; frame < 120; ++frame) {
        // Begins while the first shake has the object out of place. Taking that position for the
        // point of rest would leave it displaced at the end.
        if (frame == 10) Tweens::ShakePosition(place, 1.f);
        StepFrames();
        largestScale = std::max(largestScale, place->LocalScale().x);
        furthest = std::max(furthest, glm::length(place->Position()));
    }
    EXPECT_NEAR(largestScale, 2.f, 0.02f);
    EXPECT_GT(furthest, 0.5f);
    EXPECT_EQ(place->LocalScale(), Vec3(1.f));
    EXPECT_LT(glm::length(place->Position()), 1e-5f);
}

}  // namespace
