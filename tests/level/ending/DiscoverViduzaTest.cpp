/*
 * Checks that this ending still begins when the blue bee is switched off, and that the screen is
 * fading 3.5 seconds later. No fade may be running beforehand, or the last check would prove
 * nothing.
 */
#include "level/ending/DiscoverViduzaEndLevelAddon.h"
#include "level/flow/ScreenFade.h"
#include "support/LevelTest.h"

using namespace game;

namespace {

using DiscoverViduzaTest = LevelTest;

TEST_F(DiscoverViduzaTest, WithoutABeeItGoesStraightOnToTheStory) {
    ChooseStage(1, 1, {"Found"});
    const GameControl* control = Enter();
    ASSERT_TRUE(control);
    control->GetBee("Blue")->SetActive(false);
    StepFrames(2);
    ASSERT_FALSE(ScreenFade::Instance()->IsFading());

    EXPECT_TRUE(World::Find<DiscoverViduzaEndLevelAddon>()->Begin());
    StepSeconds(3.5f);
    EXPECT_TRUE(ScreenFade::Instance()->IsFading());
}

}  // namespace
