/*
 * Drives the tutorial manager through queued steps and triggered events, with simulated taps and
 * stepped time, and checks the order and number of its callbacks. Queued steps wait for
 * StartIntro, while a triggered event starts by itself and is remembered in the preferences under
 * its enumerator's name. Taps come only after enough time has passed for the step to accept them,
 * except where an early tap is the point. The remaining tests cover the text's position and size.
 */
#include "story/tutorials/IntroManager.h"

#include "core/prefs/PPrefWrapper.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Display.h"
#include "support/LevelTest.h"

namespace game {
namespace {

class IntroManagerTest : public LevelTest {
protected:
    void SetUp() override {
        ChooseStage(1, 1);
        ASSERT_TRUE(Enter());
        tutorial = IntroManager::Instance();
        ASSERT_TRUE(tutorial);
    }

    // Press and release are reported in separate frames, so that each is seen as a change of its
    // own.
    static void Tap() {
        auto& hands = InputSystem::GetDevices();
        hands.ReportMouseButton(MouseButton::Left, true, {640, 360});
        StepFrames();
        hands.ReportMouseButton(MouseButton::Left, false, {640, 360});
        StepFrames();
    }

    static Vec3 TextPlace() { return World::FindByName("TextPosition")->GetTransform()->Position(); }

    IntroManager* tutorial = nullptr;
};

TEST_F(IntroManagerTest, AnAutomaticStepPreparesWaitsItsDelayAndMovesOnAtATap) {
    std::vector<std::string> heard;
    tutorial->EnqueueAutoIntroEventWithInitCallback(
        qm_string::ObstacleTutorial, 2.f, [&] { heard.emplace_back("shown"); }, [&] { heard.emplace_back("gone"); },
        {});
    tutorial->StartIntro([&] { heard.emplace_back("ended"); }, false);
    StepSeconds(1.5f);
    EXPECT_THAT(heard, testing::ElementsAre("shown"));
    // This tap comes about 1.5 s into a delay of 2 s. The next one comes after about 3 s and ends
    // the step, which runs "gone" before the intro's own "ended".
    Tap();
    StepSeconds(0.5f);
    EXPECT_THAT(heard, testing::ElementsAre("shown")) << "a tap within the delay does not count";
    StepSeconds(1.f);
    Tap();
    StepSeconds(1.5f);
    EXPECT_THAT(heard, testing::ElementsAre("shown", "gone", "ended"));
    EXPECT_FALSE(tutorial->IntroOngoing());
}

TEST_F(IntroManagerTest, ATriggeredTutorialPlaysOnceAndOnlyTheCrystalOnesShowAnything) {
    using enum IntroManager::IntroTriggerEvent;
    for (const IntroManager::IntroTriggerEvent silent : {BEECLASH, BEEDEAD, ENDLEVEL, BRODIE, DRAWTUTORIAL, BROSIS}) {
        tutorial->TriggerIntroEvent(silent, true);
        EXPECT_FALSE(tutorial->IntroOngoing()) << EnumName(silent);
        EXPECT_TRUE(PPrefWrapper::HasKey(EnumName(silent))) << "remembered all the same";
    }

    int ended = 0, prepared = 0;
    tutorial->TriggerIntroEvent(
        COLLECTCRYSTAL, true, [&] { ++ended; }, [&] { ++prepared; });
    EXPECT_TRUE(tutorial->IntroOngoing());
    // No frame has been stepped, so the preparing callback must have run inside the call.
    EXPECT_EQ(prepared, 1);
    tutorial->TriggerIntroEvent(
        COLLECTCRYSTAL, true, [&] { ++ended; }, [&] { ++prepared; });
    EXPECT_EQ(prepared, 1) << "not during another";
    StepSeconds(2.f);
    Tap();
    StepSeconds(1.5f);
    EXPECT_FALSE(tutorial->IntroOngoing());
    // One end for two calls: the trigger refused during the first tutorial was not kept for later.
    EXPECT_EQ(ended, 1);

    tutorial->TriggerIntroEvent(
        COLLECTCRYSTAL, true, [&] { ++ended; }, [&] { ++prepared; });
    EXPECT_FALSE(tutorial->IntroOngoing()) << "it has been seen";
    EXPECT_EQ(prepared, 1);
}

TEST_F(IntroManagerTest, EachTapStepCallsBackAsItGoesInTurn) {
    std::vector<std::string> heard;
    tutorial->EnqueueIntroEvent(qm_string::ObstacleTutorial, [&] { heard.emplace_back("first"); }, {});
    tutorial->EnqueueIntroEvent(qm_string::ObstacleTutorial, [&] { heard.emplace_back("second"); }, {});
    tutorial->StartIntro({}, false);
    for (int step = 0; step < 2; ++step) {
        StepSeconds(1.5f);
        Tap();
    }
    StepSeconds(1.f);
    EXPECT_THAT(heard, testing::ElementsAre("first", "second"));
    EXPECT_FALSE(tutorial->IntroOngoing());
}

TEST_F(IntroManagerTest, TheEndOfALevelPutsTheTextBackAndForgetsTheDrawingTutorial) {
    const Vec3 home = TextPlace();
    tutorial->OffsetTextPosition(0.f, -40.f, 0.f);
    EXPECT_FLOAT_EQ(TextPlace().y, home.y - 40.f);
    // The key is planted directly, without playing the tutorial, so only OnLevelEnd can account
    // for its removal.
    PPrefWrapper::SetInt("DRAWTUTORIAL", 1);
    tutorial->OnLevelEnd();
    EXPECT_EQ(TextPlace(), home);
    EXPECT_FALSE(PPrefWrapper::HasKey("DRAWTUTORIAL"));
}

TEST_F(IntroManagerTest, AnAutoSizedTextSpansTheViewsWidthWhateverItsShape) {
    for (const IVec2 window : {IVec2(1280, 720), IVec2(720, 1280)}) {
        const Display display(window);
        StepFrames();
        auto* text = Spawn<Text>("Step");
        tutorial->AutoSizeIntroText(text);
        const Vec2 view = Camera::Main()->ViewSize();
        // The product is evaluated from left to right in floats; grouping window.x / window.y
        // would give 0 for 720 / 1280. At an orthographic size of 20, 1280x720 gives a width of
        // about 71.1 and 720x1280 gives 22.5.
        EXPECT_FLOAT_EQ(view.x, 2.f * Camera::Main()->OrthographicSize * window.x / window.y);
        EXPECT_EQ(text->GetRect()->Size(), Vec2(view.x, view.y / 4.5f));
        // The letters scale with the width alone: a view 22.5 wide gives a size of 15.
        EXPECT_FLOAT_EQ(text->Style.size, view.x / 1.5f);
    }
}

}  // namespace
}  // namespace game
