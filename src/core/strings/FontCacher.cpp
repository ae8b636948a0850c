/*
 * Collects fonts through AddFontForCaching, then has the glyph atlas prepare one fixed set of
 * characters for each, so fonts must be added before BeginFontCaching runs.
 */
#include "core/strings/FontCacher.h"

#include "engine/text/GlyphAtlas.h"

namespace game::FontCacher {
namespace {

// Covers unaccented Latin letters, digits, common punctuation and the space; other characters are
// not prepared here.
constexpr std::string_view kPrecacheFontGlyphsString =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    R"(!@#$%^&*()-_+=~`[]{}|\:;"'<>,.?/ )";

std::vector<CacheFont> _fontsToCache;

}  // namespace

void AddFontForCaching(CacheFont newFont) {
    _fontsToCache.push_back(std::move(newFont));
}

void BeginFontCaching() {
    using enum FontStyle;
    for (const auto& [font, size, style] : _fontsToCache) {
        if (font.empty()) continue;
        // With tags off, the < and > in the string count as characters and not as markup.
        GlyphAtlas::Get().Prepare(kPrecacheFontGlyphsString, {.font = font,
                                                              .size = static_cast<float>(size),
                                                              .bold = style == Bold || style == BoldAndItalic,
                                                              .italic = style == Italic || style == BoldAndItalic,
                                                              .tags = false});
    }
}

}  // namespace game::FontCacher
