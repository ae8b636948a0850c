/// The storybook's list of chapters, and a button on it.
#pragma once

#include "engine/scene/Template.h"
#include "story/storybook/StoryChapter.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Text;
}

namespace game {

class ChapterCanvasScript : public CanvasBase {
public:
    static void Describe(Fields<ChapterCanvasScript>& fields);

    void AddChapterButton(const std::string& number, const std::string& name, StoryChapter chapter);
    // Closes the list even when StoryManager ignores the chapter because another is being read.
    void OnClickChapterButton(const StoryChapter& chapter);
    void CloseStory() { CloseSelf(); }

    bool IsOtherInputAllowed() const override { return true; }

private:
    // Its object must carry both a ChapterButtonScript and a Button, since AddChapterButton uses
    // them without a test.
    Template chapterButton;
    // New buttons become its children.
    Ref<Object> grid;
};

class ChapterButtonScript : public Component {
public:
    static void Describe(Fields<ChapterButtonScript>& fields);

    void UpdateText(const std::string& number, const std::string& name);

private:
    Ref<Text> chapterNoText, chapterNameText;
};

}  // namespace game
