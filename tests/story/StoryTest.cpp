/*
 * Plays story scenes through the scene loader, the save data and StoryTools, then judges by the
 * active scene, the saved flags and the menu buttons. A test opens a story, asks StoryTools to
 * leave it and steps frames before it looks, so that the change of scene has time to happen.
 * Further tests search the texts for gaps, measure a fade frame by frame and feed the chapter
 * reader bad names.
 */
#include "core/config/ConfigTools.h"
#include "core/strings/StringManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "story/scenes/EndStoryCanvasScript.h"
#include "story/scenes/StoryTools.h"
#include "story/storybook/StoryChapter.h"
#include "support/LevelTest.h"

namespace game {
namespace {

class StoryTest : public LevelTest {
protected:
    // The viewing mode goes into the save before the scene opens, so that the story can find it
    // from its first frame.
    static void Watch(std::string_view story) {
        SaveManager::SetViewingStoryWithoutLevel();
        Scenes::Open(story);
        StepFrames();
    }

    // No link of this chain is checked for null: the end story canvas must be in the world and
    // hold the slot.
    static Button* MenuButton(const std::string& slot) {
        return World::Find<EndStoryCanvasScript>()->GetObject()->FindBelow(slot)->GetInChildren<Button>();
    }

    /// The first scene that loads when the story ends.
    static std::string SceneAfterStory() {
        Scenes::Open("Story6");
        StoryTools::Instance()->PerformEndStory(true);
        StepFrames();
        return Scenes::Active()->Name();
    }
};

TEST_F(StoryTest, OneStoryCanLeadStraightIntoAnother) {
    Watch("Story1");
    StoryTools::Instance()->EnterStory("Story2");
    StepFrames();
    EXPECT_EQ(Scenes::Active()->Name(), "Story2");
    EXPECT_EQ(Scenes::Find("Story1"), nullptr);
}

TEST_F(StoryTest, LeadsToTheNextLevelOrTheMapOrTheStart) {
    EXPECT_EQ(SceneAfterStory(), "InitialLoadingScene");
    EXPECT_TRUE(SaveManager::HasStoryPlayed("Story6"));
    // The save is not reset between endings, so each setting comes on top of what the ending
    // before it left.
    SaveManager::SetGotoLevelSelectionLevel(20);
    EXPECT_EQ(SceneAfterStory(), "LevelSelectionCircle");
    SaveManager::SetLevelToLoadOverride("Yard.json");
    EXPECT_EQ(SceneAfterStory(), "LoadingScene");
}

TEST_F(StoryTest, FromTheStripNextLeadsOnlyToAStoryThatHasBeenSeen) {
    SaveManager::SetStoryPlayed("Story8");
    Watch("Story7");
    StoryTools::Instance()->AnimatorEndStory();
    StepSeconds(1.f);
    EXPECT_FALSE(MenuButton("Resume")->IsInteractable());
    MenuButton("Next")->Click();
    ASSERT_TRUE(StepUntilIn("Story8"));
    EXPECT_TRUE(StoryTools::Instance()->IsViewingStoryOnly());
    EXPECT_EQ(Time::Scale(), 1.f);

    StoryTools::Instance()->StartPauseMenu();
    StepSeconds(1.f);
    // No story after Story8 was marked as seen, so Next worked from Story7 but is barred here.
    EXPECT_FALSE(MenuButton("Next")->IsInteractable());
    MenuButton("Home")->Click();
    ASSERT_TRUE(StepUntilIn("LevelSelectionCircle"));
    EXPECT_EQ(SaveManager::GetGotoStorySelectionIndex(), 5);
}

TEST_F(StoryTest, EveryLevelHasATitleAndEveryDialogLineItsWords) {
    Instantiate(Template{"Prefabs/Managers/StringManager"});
    for (const auto& level : ConfigTools::GetLevelList().GetLevels(true)) {
        EXPECT_NE(StoryTools::GetLevelTitle(level.BareName()), "") << level.BareName();
    }
    // The control case: a level without a title yields an empty string, which gives the check in
    // the loop its meaning.
    EXPECT_EQ(StoryTools::GetLevelTitle("Yard"), "");
    for (const DialogSequence& sequence : StringManager::GetAllDialogs()->DialogSequences) {
        for (const Dialog& line : sequence.Dialogs) {
            EXPECT_NE(StringManager::Instance()->GetString(line.TextId), "") << line.TextId;
        }
    }
}

/// After the crystal's flash, the morning it remembers comes up through the fading glare instead of cutting it off.
TEST_F(StoryTest, TheCrystalsMemoryFadesInThroughItsGlare) {
    constexpr float kLargestStep = 0.1f;  ///< Of alpha, in one frame.
    Scenes::Open("Story2");
    const Object* memory = World::FindByName("Part4");
    ASSERT_NE(memory, nullptr);
    // An inactive memory counts as alpha 0, so switching it on at full alpha would show as a step
    // of 1.
    const auto shown = [memory] {
        const SpriteRenderer* sky = memory->FindBelow("Sky")->Get<SpriteRenderer>();
        return memory->IsActiveInScene() ? sky->GetAlpha() : 0.f;
    };
    float before = 0.f, largestStep = 0.f;
    for (float time = 0.f; time < 20.f && before < 1.f; time += kFrame) {
        StepFrames();
        largestStep = std::max(largestStep, shown() - before);
        before = shown();
    }
    // Without this, a memory that never appears would pass with a largest step of 0.
    EXPECT_EQ(before, 1.f);
    // Steps below 0.1 need at least 11 frames to climb from 0 to 1, about 0.18 s.
    EXPECT_LT(largestStep, kLargestStep);
}

TEST_F(StoryTest, AMissingOrMalformedChapterIsLoggedAndLeftOut) {
    for (const char* name : {"Unwritten", "BlankPage"}) {
        EXPECT_FALSE(StoryChapter::Read(name));
        // Taking the errors empties the list, so each name must log exactly one, and none is left
        // to fail the fixture.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace game
