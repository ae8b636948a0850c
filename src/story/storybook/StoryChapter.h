/// One chapter of the storybook, as read from resources/Story.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct StoryChapter {
    struct Paragraph {
        std::string text;
        std::string picture;  ///< A sprite under "Textures/Story/"; empty keeps the picture before.
    };
    using Page = std::vector<Paragraph>;

    /// A chapter that is missing or malformed is logged, and gives nothing.
    static std::optional<StoryChapter> Read(const std::string& chapterName);

    std::string number;
    std::string name;
    std::vector<Page> pages;  ///< At least one, and none of them empty.
};

}  // namespace game
