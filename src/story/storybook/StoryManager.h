/// Opens the storybook's two screens: the list of chapters, and a chapter being read.
#pragma once

#include "core/Singleton.h"
#include "story/storybook/StoryChapter.h"

namespace game {

class StoryManager : public Singleton<StoryManager> {
public:
    static void Describe(Fields<StoryManager>& fields);

    static std::optional<StoryChapter> GetJSONObjFromName(const std::string& chapterName) {
        return StoryChapter::Read(chapterName);
    }

    void ShowStorybook();
    void ShowChapter(const std::string& chapterName);
    /// Does nothing while another chapter is open.
    void LoadChapter(const StoryChapter& chapter);
    void OffStory() { storyIsPlaying = false; }

private:
    std::vector<std::string> chapterJson;  ///< The chapters' names, in order.
    bool storyIsPlaying = false;
};

}  // namespace game
