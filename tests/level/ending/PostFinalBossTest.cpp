#include "engine/animation/Animator.h"
#include "level/ending/PostFinalBossEndLevelAddon.h"
#include "support/LevelTest.h"

using namespace game;

namespace {

using PostFinalBossTest = LevelTest;

// Seconds from the add-on's start to the light's: the explosion, then the sun's rise with its delay.
constexpr float kLightStarts = 3.f + 0.6f + 3.f;

TEST_F(PostFinalBossTest, UnderTheRisenSunTheLightPlaysFromItsStartWithoutOneItCarriesOn) {
    constexpr float kHeld = 2.f, kWatched = 1.f;
    const struct {
        bool sun;
        float seconds;  ///< Where the light stands, kWatched after it has started.
    } cases[] = {{true, kWatched}, {false, kHeld + kWatched}};
    for (const auto& [sun, seconds] : cases) {
        ChooseStage(1, 1, {"Finale"});
        ASSERT_TRUE(Enter());
        auto* ending = World::Find<PostFinalBossEndLevelAddon>();
        Animator* light = ending->GetObject()->FindChild("Light")->Get<Animator>();
        // Some way into its piece, as a scene might leave it.
        light->SetEnabled(true);
        StepSeconds(kHeld);
        light->SetEnabled(false);
        if (!sun) ending->GetObject()->FindChild("Sun")->DestroyNow();

        ending->Begin();
        StepSeconds(kLightStarts + kWatched);
        EXPECT_TRUE(light->IsEnabled()) << "sun " << sun;
        const float length = light->Controller()->States().front().length;
        EXPECT_NEAR(light->NormalizedTime() * length, seconds, 0.1f) << "sun " << sun;
        World::Reset();
        Scenes::Open("EmptyMenu");
    }
}

}  // namespace
