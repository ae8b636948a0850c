/// Draws the common glyphs of the game's fonts while it loads, so that the first texts cause no stutter.
#pragma once

#include "core/Prelude.h"
#include "engine/text/TextLayout.h"

namespace game::FontCacher {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct CacheFont {
    FontFamily theFont;
    int size = 0;  ///< Pixels to the em.
    FontStyle style = FontStyle::Normal;
};

void AddFontForCaching(CacheFont newFont);
/// The list stays, so a second call caches again.
void BeginFontCaching();

}  // namespace game::FontCacher
