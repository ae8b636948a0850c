/*
 * Puts the staging prefab into a running level and follows how it changes the scene: which set is
 * shown, when drawing is allowed, and how things are sorted meanwhile. The changes run over time,
 * so the cases sample them at chosen moments just before or after a step.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "level/staging/LevelManager.h"
#include "level/staging/ReplaceOnEnd.h"
#include "support/LevelTest.h"

using namespace game;
using testing::ElementsAre;

namespace {

class StagingTest : public LevelTest {
protected:
    // The level has to be entered first, so that the staging is created beside a controller that
    // is already running.
    void SetUp() override {
        ChooseStage(1, 1);
        control = Enter();
        ASSERT_TRUE(control);
        staging = Instantiate(Template{"Prefabs/Staging"});
    }

    std::vector<std::string> ShownSets() const {
        std::vector<std::string> names;
        for (const Object* set : staging->Children()) {
            // "Canvases" is a child of the staging too, but not one of the sets.
            if (set->IsActive() && set->Name() != "Canvases") names.push_back(set->Name());
        }
        return names;
    }

    GameControl* control = nullptr;
    Ref<Object> staging;
};

TEST_F(StagingTest, ASetRulesOutItsSuccessorsAndTheLimitEndsTheChanges) {
    staging->Get<ReplaceOnEnd>()->OnInitialize();
    StepSeconds(1.6f);
    EXPECT_THAT(ShownSets(), ElementsAre("Opening"));
    // The first arrival replaces "Opening" by "B"; the second must change nothing more.
    for (int arrival = 0; arrival < 2; ++arrival) {
        control->RunOnAllBeesEnded(true);
        StepSeconds(1.6f);
        EXPECT_THAT(ShownSets(), ElementsAre("B"));
    }
}

TEST_F(StagingTest, DrawingIsOffFromTheFirstMaskUntilTheThirdStepEnds) {
    staging->Get<LevelManager>()->ChangeColor(0);
    StepSeconds(1.4f);
    EXPECT_TRUE(control->GetCanDraw());
    // The samples lie at 1.4, 4.4 and 4.6 s after the start: still allowed, forbidden, and allowed
    // again.
    StepSeconds(3.f);
    EXPECT_FALSE(control->GetCanDraw());
    StepSeconds(0.2f);
    EXPECT_TRUE(control->GetCanDraw());
}

TEST_F(StagingTest, TheLevelStateStartsGreyAndStepsToColour) {
    auto* manager = staging->Get<LevelManager>();
    manager->NextState();
    EXPECT_EQ(manager->state, LevelManager::LevelState::COLOR);
    // Initialising goes back to grey even from the coloured state.
    manager->InitLevel();
    EXPECT_EQ(manager->state, LevelManager::LevelState::MONO);
    manager->DestroyCrystalCallback();
}

TEST_F(StagingTest, ASpriteOnAChangingCanvasIsLiftedUntilTheLastStepEnds) {
    const Object* lifted = staging->FindBelow("Lifted");
    const auto* sprite = lifted->Get<SpriteRenderer>();
    const auto* canvas = lifted->Get<Canvas>();
    staging->Get<LevelManager>()->ChangeColor(0);
    StepSeconds(1.6f);
    // The sprite stays one below its canvas while both are lifted, and both get their own order
    // back at the end.
    EXPECT_EQ(sprite->SortingOrder(), 9998);
    EXPECT_EQ(canvas->SortingOrder(), 9999);
    EXPECT_EQ(canvas->SortingLayer(), "ForeGround");
    StepSeconds(3.f);
    EXPECT_EQ(sprite->SortingOrder(), 5);
    EXPECT_EQ(canvas->SortingOrder(), 1);
}

}  // namespace
