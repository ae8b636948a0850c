/*
 * Draws a contact sheet of sprites, with names and pivots. The first pass renders each sprite and
 * fixes its place in rows from left to right, collecting the captions as SVG. Only then is the
 * height known, so the background and captions are rendered next and the sprites blended over
 * them.
 */
#include "atlas/Preview.h"

#include <fmt/format.h>

#include <algorithm>

namespace tools {

namespace {

constexpr int kGap = 10;
constexpr int kLabelHeight = 14;
constexpr int kLabelLetterWidth = 6;

// Cuts the picture off at the sheet's right edge only, so the caller must make the sheet tall
// enough.
void Overlay(Picture& sheet, const Picture& picture, int left, int top) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < std::min(picture.Width(), sheet.Width() - left); ++x) {
            const Pixel over = picture.At(x, y);
            Pixel& under = sheet.At(left + x, top + y);
            // Going from 100 to 200 at alpha 51 gives 100 + 100 * 51 / 255 = 120.
            const auto mix = [&](int from, int to) { return std::uint8_t(from + (to - from) * over.a / 255); };
            under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), under.a};
        }
    }
}

}  // namespace

Picture DrawPreview(std::vector<SpriteSource> sprites, const PreviewSettings& settings) {
    struct Placed {
        Picture picture;
        int x, y;
    };
    std::vector<Placed> placed;
    std::string captions;
    int x = kGap, y = kGap, bottom = kGap;
    for (SpriteSource& source : sprites) {
        source.resolution = settings.zoom;
        Sprite sprite = RenderSprite(source);
        const std::string name = sprite.path.substr(sprite.path.rfind('/') + 1);
        const int width = sprite.picture.Width(), height = sprite.picture.Height();
        // A long name widens the slot: 8 letters need 48 pixels, so a sprite 20 wide advances by
        // 58.
        const int advance = std::max(width, int(name.size()) * kLabelLetterWidth) + kGap;
        // The first of a row never wraps, or a sprite wider than the sheet would leave an empty
        // row.
        if (x > kGap && x + advance > settings.width) {
            x = kGap;
            y = bottom;
        }
        // The pivot is a fraction measured from the bottom, while SVG counts down: 0.25 of a
        // height of 40 lies 30 below the top.
        captions += fmt::format(R"(<text x="{}" y="{}">{}</text><circle cx="{}" cy="{}" r="2" fill="#f0f"/>)", x,
                                y + height + kLabelHeight, name, x + sprite.pivot[0] * width,
                                y + (1 - sprite.pivot[1]) * height);
        placed.push_back({std::move(sprite.picture), x, y});
        x += advance;
        bottom = std::max(bottom, y + height + kLabelHeight + kGap);
    }

    Picture sheet = RenderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-size="11"
            font-family="sans-serif"><rect width="100%" height="100%" fill="{}"/>{}</svg>)",
                                          settings.width, bottom, settings.background, captions),
                              settings.width, bottom);
    for (const Placed& item : placed) Overlay(sheet, item.picture, item.x, item.y);
    return sheet;
}

}  // namespace tools
