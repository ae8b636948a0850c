/*
 * Draws one glyph with cairo and returns its coverage, one byte to the pixel, with the bottom row
 * first. The glyph is measured on a tiny canvas, then drawn on one that fits its ink, outline and
 * border.
 */
#include "engine/text/GlyphBitmap.h"

#include "engine/text/Typefaces.h"

namespace engine {
namespace {

constexpr float kBorder = 2.f;  ///< Pixels.

struct Canvas {
    Canvas(IVec2 size, uint32_t face, float pixels)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y)), pen(cairo_create(surface.get())) {
        Typefaces::Get().Select(pen.get(), face, pixels);
    }

    // The surface has to be declared before the pen, which is created from it.
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> pen;
};

}  // namespace

GlyphBitmap GlyphBitmap::Draw(GlyphId glyph, float pixels, float outline) {
    cairo_glyph_t shape{glyph.index, 0., 0.};
    cairo_text_extents_t ink;
    cairo_glyph_extents(Canvas({1, 1}, glyph.face, pixels).pen.get(), &shape, 1, &ink);
    if (ink.width <= 0. || ink.height <= 0.) return {};

    // Cairo's y axis points down.
    const Vec2 bearing(ink.x_bearing, ink.y_bearing);
    // Rounding outwards keeps whole pixels: a bearing of 1.3 and a width of 10 without outline run
    // from -1 to 14, so 15 pixels.
    const Vec2 topLeft = glm::floor(bearing - outline - kBorder);
    const Vec2 bottomRight = glm::ceil(bearing + Vec2(ink.width, ink.height) + outline + kBorder);
    GlyphBitmap bitmap{.size = IVec2(bottomRight - topLeft), .corner = {topLeft.x, -bottomRight.y}};

    const Canvas canvas(bitmap.size, glyph.face, pixels);
    cairo_translate(canvas.pen.get(), -topLeft.x, -topLeft.y);
    cairo_glyph_path(canvas.pen.get(), &shape, 1);
    cairo_fill_preserve(canvas.pen.get());
    if (outline > 0.f) {
        // A stroke is centred on the path, so only half its width grows the glyph.
        cairo_set_line_width(canvas.pen.get(), 2 * outline);
        cairo_set_line_join(canvas.pen.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(canvas.pen.get());
    }
    cairo_surface_flush(canvas.surface.get());

    const uint8_t* rows = cairo_image_surface_get_data(canvas.surface.get());
    for (int y = bitmap.size.y - 1; y >= 0; --y) {
        // The stride may exceed the width, as cairo pads its rows.
        const uint8_t* row = rows + y * cairo_image_surface_get_stride(canvas.surface.get());
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace engine
