#pragma once
/// A contact sheet, for looking at drawings without starting the game.

#include <string>
#include <vector>

#include "atlas/Sprite.h"

namespace tools {

struct PreviewSettings {
    std::string background = "#a9d86e";  ///< Any SVG colour.
    double zoom = 2.25;                  ///< Pixels to an SVG unit: 2.25 is a 4K screen, 0.75 a 720p one.
    int width = 1560;                    ///< Pixels.
};

/// The sprites in rows, each above its name and with a dot on its pivot.
Picture DrawPreview(std::vector<SpriteSource> sprites, const PreviewSettings& settings);

}  // namespace tools
