/// Shapes, wraps and fits text into a box. Needs no window and no renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Font families in order of preference, separated by commas: "Comfortaa, Noto Sans CJK JP".
using FontFamily = std::string;
inline const FontFamily kDefaultFont = "Comfortaa";

/// Lengths are in whatever unit the caller uses: layout units on a canvas, world units in the world.
struct TextStyle {
    FontFamily font = kDefaultFont;
    float size = 36.f;  ///< Height of the em.
    bool bold = false;
    bool italic = false;
    bool rightToLeft = false;
    bool wrap = true;
    bool tags = true;         ///< Whether <b> and the like are markup.
    float lineSpacing = 0.f;  ///< Added between lines, in hundredths of the size.
    Vec2 align{0.5f};         ///< Where in the box the text sits: (0, 0) is bottom left, (1, 1) top right.
    bool autoSize = false;    ///< Use the largest size from `minSize` to `maxSize` that fits the box.
    float minSize = 20.f;
    float maxSize = 42.f;

    bool operator==(const TextStyle&) const = default;
};

/// One shape of one typeface, at no particular size.
struct GlyphId {
    uint32_t face = 0;
    uint32_t index = 0;
};

struct PlacedGlyph {
    GlyphId id;
    Vec2 origin{0.f};  ///< On the baseline.
    float size = 0.f;
    int character = 0;  ///< Which code point of the plain text it shows.
    std::optional<Color> color;
};

struct TextLink {
    Rect area;
    std::string id;
};

/// Positions are relative to the box's bottom left corner.
struct TextLayout {
    std::string plain;  ///< The text without its tags.
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLink> links;
    Rect bounds;       ///< Around all lines.
    float size = 0.f;  ///< The font size used, which auto-sizing chooses.
    int lineCount = 0;
    int characterCount = 0;
    int missingGlyphs = 0;  ///< Characters that no installed font can show.
    bool overflows = false;

    /// A side of `box` that is 0 sets no limit in that direction.
    static TextLayout Make(std::string_view text, const TextStyle& style, Vec2 box);
};

}  // namespace engine
