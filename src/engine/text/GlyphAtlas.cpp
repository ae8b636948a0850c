#include "engine/text/GlyphAtlas.h"

#include <utility>

#include "engine/text/GlyphBitmap.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 12;
constexpr float kSmallestRaster = 8.f, kLargestRaster = 256.f;  ///< Pixels to the em.

/// Glyphs do not land on whole pixels, and filtering would blur one drawn at its very size. Small text is therefore
/// drawn larger than it is shown. Sizes come in steps, so that text that grows does not fill the atlas.
int RasterSize(float pixels) {
    constexpr float kOversampling = 1.4f, kStepsPerDoubling = 2.f, kSharpAnyway = 96.f;
    const float wanted = std::max(pixels, std::min(pixels * kOversampling, kSharpAnyway));
    const float steps = std::ceil(std::log2(std::clamp(wanted, kSmallestRaster, kLargestRaster)) * kStepsPerDoubling);
    return static_cast<int>(std::round(std::exp2(steps / kStepsPerDoubling)));
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas instance;
    return instance;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(GlyphId glyph, float pixels, float outline) {
    const int raster = RasterSize(pixels);
    const auto [place, isNew] = _entries.try_emplace({glyph.face, glyph.index, raster, outline});
    Entry& entry = place->second;
    if (!isNew) return entry;

    const float em = static_cast<float>(raster);
    const GlyphBitmap bitmap = GlyphBitmap::Draw(glyph, em, outline * em);
    if (bitmap.coverage.empty() || bitmap.size.x > kPageSize || bitmap.size.y > kPageSize) return entry;

    const IVec2 corner = Allocate(bitmap.size);
    _pages.back()->Write(corner, bitmap.size, bitmap.coverage);
    entry = {.texture = _pages.back().get(),
             .uv = {Vec2(corner) / Vec2(kPageSize), Vec2(corner + bitmap.size) / Vec2(kPageSize)},
             .area = {bitmap.corner / em, (bitmap.corner + Vec2(bitmap.size)) / em}};
    return entry;
}

void GlyphAtlas::Prepare(std::string_view characters, const TextStyle& style) {
    for (const PlacedGlyph& glyph : TextLayout::Make(characters, style, Vec2(0.f)).glyphs) Find(glyph.id, glyph.size);
}

void GlyphAtlas::Trim() {
    if (_pages.size() <= kMostPages) return;
    _entries.clear();
    _pages.clear();
}

IVec2 GlyphAtlas::Allocate(IVec2 size) {
    if (_cursor.x + size.x > kPageSize) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_pages.empty() || _cursor.y + size.y > kPageSize) {
        _pages.push_back(Texture::Create(Texture::Kind::Coverage, IVec2(kPageSize)));
        _cursor = IVec2(0);
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + IVec2(size.x, 0));
}

}  // namespace engine
