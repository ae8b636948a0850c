/// Keeps the glyphs that have been drawn on a few shared textures, at sizes that suit the screen.
#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphAtlas {
public:
    struct Entry {
        const Texture* texture = nullptr;  ///< None for a glyph with no ink.
        Rect uv;
        Rect area;  ///< In ems from the glyph's origin.
    };

    static GlyphAtlas& Get();

    /// The glyph for text that is `pixels` to the em on screen, grown all round by `outline` ems.
    const Entry& Find(GlyphId glyph, float pixels, float outline = 0.f);

    /// Draws the characters ahead of their first use.
    void Prepare(std::string_view characters, const TextStyle& style);

    /// How many glyphs have been drawn, counting each size and outline apart.
    size_t Count() const { return _entries.size(); }

    /// Starts afresh if many sizes and scripts have piled up. Call it between frames: it invalidates every entry.
    void Trim();

private:
    /// Finds room for a block, on a new page if need be, and returns its corner on the last page.
    IVec2 Allocate(IVec2 size);

    std::map<std::tuple<uint32_t, uint32_t, int, float>, Entry> _entries;
    std::vector<TexturePtr> _pages;
    IVec2 _cursor{0};
    int _shelfHeight = 0;
};

}  // namespace engine
