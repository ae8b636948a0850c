/// The ways of laying a sprite over a rectangle, shared by sprite renderers and interface images.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Nine slices: the sprite's border keeps its size, `unitsPerPixel` to each of its pixels, and the rest stretches.
/// Borders shrink together when the area is too small for them.
void AddSliced(DrawList& list, const Paint& paint, const Sprite& sprite, const Rect& area, float unitsPerPixel,
               Color color);

/// Only the part of the picture inside `part`, which runs from (0, 0) at its bottom left to (1, 1).
void AddPart(DrawList& list, const Paint& paint, const Rect& area, const Rect& part, Color color);

/// A slice of pie, from `startDegrees` through `sweepDegrees`; both anticlockwise from the x axis.
void AddSector(DrawList& list, const Paint& paint, const Rect& area, float startDegrees, float sweepDegrees,
               Color color);

}  // namespace engine
