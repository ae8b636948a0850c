/*
 * Turns one SVG drawing into a picture, with its pivot and border converted to suit those pixels.
 * A fixed box is drawn as it stands, while a sprite without one is measured, drawn with room to
 * spare and cut down to its visible pixels. Both ways settle the final pixel frame, and the pivot
 * is worked out from that frame, so the drawing has to come first.
 */
#include "atlas/Sprite.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace tools {

namespace {

constexpr int kMaxSide = 4096;
/// Clear pixels kept around a cropped sprite, so that the edge of its quad never cuts the outline.
constexpr int kClearMargin = 2;

PixelRect Grow(PixelRect area, int margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

// Position and size are rounded separately, halves away from zero.
PixelRect ToPixels(const SvgBox& box, double resolution) {
    const auto scale = [&](double length) { return int(std::lround(length * resolution)); };
    return {scale(box.x), scale(box.y), scale(box.width), scale(box.height)};
}

std::string Document(const SpriteSource& source, std::string_view attributes) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, source.markup);
}

Picture Draw(const SpriteSource& source, PixelRect frame) {
    if (frame.width <= 0 || frame.height <= 0 || frame.width > kMaxSide || frame.height > kMaxSide) {
        throw std::runtime_error(fmt::format("cannot be {} by {} pixels", frame.width, frame.height));
    }
    // The viewBox comes from the rounded frame, so that a pixel is exactly 1 / resolution units: a
    // box 10.1 wide at a resolution of 3 gives 30 pixels, which show 10 units.
    const double unit = 1 / source.resolution;
    const std::string viewBox = fmt::format(R"(viewBox="{} {} {} {}")", frame.x * unit, frame.y * unit,
                                            frame.width * unit, frame.height * unit);
    return RenderSvg(Document(source, viewBox), frame.width, frame.height);
}

/// Draws all that the sprite paints, and sets `frame` to where that lies.
Picture DrawCropped(const SpriteSource& source, PixelRect& frame) {
    // The measure is generous (it knows nothing of clips or of clear paint), so the pixels have the last word.
    const PixelRect measured = Grow(ToPixels(MeasureSvg(Document(source, "")), source.resolution), 2 * kClearMargin);
    const Picture picture = Draw(source, measured);
    const PixelRect visible = picture.VisibleBounds();
    if (visible.width == 0) throw std::runtime_error("paints nothing");

    // `visible` counts from the corner of `measured`, so the offsets are added to get back to the
    // drawing's origin.
    const PixelRect kept = Grow(visible, kClearMargin);
    frame = {measured.x + kept.x, measured.y + kept.y, kept.width, kept.height};
    return picture.Crop(kept);
}

}  // namespace

std::string SpriteSource::Fingerprint() const {
    // An absent box is written as four zeros, a size that Draw refuses in a real one.
    const SvgBox frame = box.value_or(SvgBox{});
    return fmt::format("{} {} {} {} {} {} {} {} {}\n", path, frame.x, frame.y, frame.width, frame.height,
                       fmt::join(pivot, " "), fmt::join(border, " "), resolution, markup);
}

Sprite RenderSprite(const SpriteSource& source) try {
    PixelRect frame = ToPixels(source.box.value_or(SvgBox{}), source.resolution);
    Sprite sprite{.path = source.path,
                  .picture = source.box ? Draw(source, frame) : DrawCropped(source, frame),
                  .border = source.border,
                  .pixelsPerUnit = source.resolution * kSvgUnitsPerWorldUnit};
    // With a resolution of 3, a frame at x = -6 that is 60 wide and a pivot at 8, this gives (24 +
    // 6) / 60 = 0.5. The y is turned over, as the drawing's runs down.
    sprite.pivot = {(source.pivot[0] * source.resolution - frame.x) / frame.width,
                    1 - (source.pivot[1] * source.resolution - frame.y) / frame.height};
    for (double& edge : sprite.border) edge = std::round(edge * source.resolution);
    return sprite;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", source.path, error.what()));
}

}  // namespace tools
