/// Paints a level's floating island from its map.
#pragma once

#include <string>

#include "level/LevelSource.h"
#include "level/Palette.h"
#include "level/Stamps.h"

namespace tools {

/// The picture's size in world units. It is centred on the origin.
inline Point GroundSize(const HexMap& map) {
    return {24. + 4 * map.wings * Cell::kColumnWidth, 40.};
}

/// An SVG document. The same level always gets the same picture.
std::string PaintGround(const LevelSource& level, const Palette& palette, const Stamps& stamps);

}  // namespace tools
