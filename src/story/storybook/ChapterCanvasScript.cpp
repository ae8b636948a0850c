/*
 * Fills a list with a button for each chapter it is given and opens the one that is clicked. Each
 * button keeps its chapter in its click handler, so a click hands the whole chapter to
 * StoryManager without reading it again. The list then closes itself.
 */
#include "story/storybook/ChapterCanvasScript.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "story/storybook/StoryManager.h"

namespace game {

REGISTER_COMPONENT(ChapterCanvasScript);
REGISTER_COMPONENT(ChapterButtonScript);

void ChapterCanvasScript::Describe(Fields<ChapterCanvasScript>& fields) {
    fields.Add("chapterButton", &ChapterCanvasScript::chapterButton)
        .Add("grid", &ChapterCanvasScript::grid)
        .Action("CloseStory", &ChapterCanvasScript::CloseStory);
}

void ChapterCanvasScript::AddChapterButton(const std::string& number, const std::string& name, StoryChapter chapter) {
    Object* button = Instantiate(chapterButton, {.parent = grid});
    button->SetName("Chapter" + number);
    button->Get<ChapterButtonScript>()->UpdateText(number, name);
    // The handler owns its chapter, because the one the caller passed may be gone by the time of a
    // click.
    button->Get<Button>()->OnClick.Subscribe(this,
                                             [this, chapter = std::move(chapter)] { OnClickChapterButton(chapter); });
}

void ChapterCanvasScript::OnClickChapterButton(const StoryChapter& chapter) {
    // The reader is opened before the list closes.
    StoryManager::Instance()->LoadChapter(chapter);
    CloseSelf();
}

void ChapterButtonScript::Describe(Fields<ChapterButtonScript>& fields) {
    fields.Add("chapterNoText", &ChapterButtonScript::chapterNoText)
        .Add("chapterNameText", &ChapterButtonScript::chapterNameText);
}

void ChapterButtonScript::UpdateText(const std::string& number, const std::string& name) {
    chapterNoText->SetText(number);
    chapterNameText->SetText(name);
}

}  // namespace game
