/*
 * Opens the storybook scene, asks StoryManager for chapters by name and checks the canvas and the
 * words on show. The failed request comes first, before any chapter has been opened, so a
 * StoryCanvas found then could only be its doing.
 */
#include "story/storybook/StoryManager.h"

#include "engine/ui/Text.h"
#include "support/WidgetTest.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

class StorybookTest : public WidgetTest {
protected:
    StorybookTest() {
        Scenes::Open("Storybook");
        StepFrames(2);
        book = World::Find<StoryManager>();
    }

    static bool Shows(std::string_view words) {
        // Hidden text does not count, so the words of a closed chapter may stay in the world.
        for (const Text* text : World::FindAll<Text>()) {
            if (text->IsVisible() && text->GetText().find(words) != std::string::npos) return true;
        }
        return false;
    }

    StoryManager* book = nullptr;
};

TEST_F(StorybookTest, AChapterOpensByItsNameOnceAtATime) {
    // Checked here because ASSERT macros cannot be used in the constructor that fills `book`.
    ASSERT_TRUE(book);
    book->ShowChapter("NoSuchChapter");
    EXPECT_EQ(UIDisplayScript::Instance()->FindActiveCanvas("StoryCanvas"), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u) << "the missing chapter is named in the log";

    book->ShowChapter("BlossomMarsh");
    StepSeconds(0.5f);
    EXPECT_NE(UIDisplayScript::Instance()->FindActiveCanvas("StoryCanvas"), nullptr);
    EXPECT_TRUE(Shows("The marsh was all fences"));
    book->ShowChapter("EmberPeak");
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("They climbed side by side")) << "one chapter at a time";
}

}  // namespace
}  // namespace game
