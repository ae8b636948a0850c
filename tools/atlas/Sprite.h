#pragma once
/// A sprite as its drawing describes it, and as pixels.

#include <array>
#include <optional>
#include <string>

#include "common/Picture.h"
#include "common/SvgRenderer.h"

namespace tools {

constexpr double kSvgUnitsPerWorldUnit = 24;

/// Lengths are in SVG units.
struct SpriteSource {
    std::string path;                ///< "Textures/Env/Crystals/SmallCrystal_Yellow"
    std::string markup;              ///< Plain SVG elements, with no root around them.
    std::string atlas;               ///< The group of pages it is packed into.
    std::optional<SvgBox> box;       ///< A fixed frame; without one the sprite is cropped to what it paints.
    std::array<double, 2> pivot{};   ///< The point that stands on the object's position.
    std::array<double, 4> border{};  ///< Left, bottom, right, top: the edges that slicing does not stretch.
    double resolution = 3;           ///< Pixels to an SVG unit. A 4K screen shows 2.25.

    /// All of the above as text, for the cache.
    std::string Fingerprint() const;
};

struct Sprite {
    std::string path;
    Picture picture;
    std::array<double, 2> pivot;   ///< Fractions of the picture, y up.
    std::array<double, 4> border;  ///< Pixels.
    double pixelsPerUnit;
};

Sprite RenderSprite(const SpriteSource& source);

}  // namespace tools
