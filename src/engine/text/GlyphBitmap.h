/// One glyph drawn into pixels.
#pragma once

#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

struct GlyphBitmap {
    IVec2 size{0};                  ///< Includes a clear border, for filtering. Zero for a space.
    Vec2 corner{0.f};               ///< From the glyph's origin to the bitmap's bottom left corner, in pixels.
    std::vector<uint8_t> coverage;  ///< Rows from the bottom.

    /// Draws the glyph at `pixels` to the em, grown all round by `outline` pixels.
    static GlyphBitmap Draw(GlyphId glyph, float pixels, float outline);
};

}  // namespace engine
