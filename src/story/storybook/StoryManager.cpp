/*
 * Opens the list of chapters and the reader, and lets one chapter be read at a time. The list gets
 * a button for each chapter that can be read, and a click comes back through LoadChapter. The flag
 * storyIsPlaying, set there, stays until OffStory, which the reader calls on its way back to the
 * list.
 */
#include "story/storybook/StoryManager.h"

#include "engine/scene/Fields.h"
#include "story/storybook/ChapterCanvasScript.h"
#include "story/storybook/StoryCanvasScript.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {

REGISTER_COMPONENT(StoryManager);

void StoryManager::Describe(Fields<StoryManager>& fields) {
    fields.Add("chapterJson", &StoryManager::chapterJson)
        .Action("ShowStorybook", &StoryManager::ShowStorybook)
        .Action("ShowChapter", &StoryManager::ShowChapter)
        .Action("OffStory", &StoryManager::OffStory);
}

void StoryManager::ShowStorybook() {
    auto* list = UIDisplayScript::Instance()->Open<ChapterCanvasScript>(CanvasPrefabString::CHAPTERCANVAS);
    if (!list) return;
    for (const std::string& name : chapterJson) {
        // The chapters are read anew on each opening, and one that fails leaves out just its own
        // button.
        if (const auto chapter = GetJSONObjFromName(name))
            list->AddChapterButton(chapter->number, chapter->name, *chapter);
    }
}

void StoryManager::ShowChapter(const std::string& chapterName) {
    if (const auto chapter = GetJSONObjFromName(chapterName)) LoadChapter(*chapter);
}

void StoryManager::LoadChapter(const StoryChapter& chapter) {
    if (std::exchange(storyIsPlaying, true)) return;
    auto* reader = UIDisplayScript::Instance()->Open<StoryCanvasScript>(CanvasPrefabString::STORYCANVAS);
    if (reader) reader->LoadChapter(chapter);
}

}  // namespace game
