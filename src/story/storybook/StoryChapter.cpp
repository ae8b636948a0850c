/*
 * Reads a chapter from JSON into pages of paragraphs, and turns an exception on the way into a log
 * line and an empty result.
 */
#include "story/storybook/StoryChapter.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "engine/base/Resources.h"

namespace game {
namespace {

constexpr char storyPath[] = "Story/";
/// The pages follow "No" and "Name", under any keys.
constexpr int kFirstPage = 2;

StoryChapter::Page ReadPage(const Json& source) {
    StoryChapter::Page page;
    // A missing text throws and so drops the whole chapter; a missing picture only reads as empty.
    for (const Json& paragraph : source) page.push_back({paragraph.at("Paragraph"), paragraph.value("Picture", "")});
    if (page.empty()) throw ResourceError("a page has no paragraph");
    return page;
}

}  // namespace

std::optional<StoryChapter> StoryChapter::Read(const std::string& chapterName) {
    try {
        const Json source = Resources::ReadJson(storyPath + chapterName);
        StoryChapter chapter{.number = source.at("No"), .name = source.at("Name")};
        // Pages go by position, so "No" and "Name" must be the first two entries met. Both were
        // found above, so there are at least two to step over.
        std::transform(std::next(source.begin(), kFirstPage), source.end(), std::back_inserter(chapter.pages),
                       ReadPage);
        if (chapter.pages.empty()) throw ResourceError("it has no page");
        return chapter;
    } catch (const std::exception& failure) {
        Log::Error("[Storybook] Leaving out the chapter \"{}\": {}", chapterName, failure.what());
        return std::nullopt;
    }
}

}  // namespace game
