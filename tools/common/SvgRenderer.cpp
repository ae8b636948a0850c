/*
 * Draws and measures SVG text with librsvg and cairo. Both entry points parse the text afresh and
 * turn the library's error objects into exceptions. Rendering then reads cairo's premultiplied
 * pixels back as straight alpha and bleeds colour into the clear ones, which come out of that
 * conversion black.
 */
#include "common/SvgRenderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace tools {

namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void ThrowIfSet(GError* error) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Handle Parse(std::string_view svg) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    ThrowIfSet(error);
    return handle;
}

Pixel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128
        // = 128. The minimum keeps a channel larger than its alpha from wrapping round.
        return std::uint8_t(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

Picture ReadPixels(cairo_surface_t* surface) {
    // Cairo asks for a flush before its pixels are read directly.
    cairo_surface_flush(surface);
    Picture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < picture.Height(); ++y) {
        // The stride is in bytes and may exceed the width, so each row is located by it. Pixels
        // are read as whole 32-bit numbers, which makes the shifts in Unpremultiply hold for
        // either byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = Unpremultiply(row[x]);
    }
    return picture;
}

}  // namespace

Picture RenderSvg(std::string_view svg, int width, int height) {
    const Handle handle = Parse(svg);
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    ThrowIfSet(error);

    Picture picture = ReadPixels(surface.get());
    picture.BleedColour();
    return picture;
}

SvgBox MeasureSvg(std::string_view svg) {
    const Handle handle = Parse(svg);
    // Without a viewBox nothing is scaled to the viewport, so its size matters only to lengths
    // given in percent.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // The null id asks for the whole document rather than one element.
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace tools
