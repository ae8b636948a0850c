/// Traces the edges of a picture's opaque pixels into closed outlines, holes included, for a polygon collider.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/render/Bitmap.h"

namespace game {

struct OutlineTracer {
    using Outline = std::vector<Vec2>;

    /// A pixel counts as opaque from this alpha up (0..1).
    float alphaThreshold = 0.5f;
    /// A corner is dropped when it lies closer than this, in pixels, to the line that replaces it.
    float distanceThreshold = 2.f;

    /// In pixels from the picture's lower left corner, along the pixels' edges. An outer edge runs anticlockwise and
    /// the edge of a hole clockwise, so that even-odd and winding rules agree. Pixels that meet only at a corner are
    /// traced apart.
    std::vector<Outline> Trace(const Bitmap& picture) const;

    /// Twice the signed area: positive for an anticlockwise outline.
    static float DoubleArea(const Outline& outline);
    /// Whether the point lies inside an odd number of the outlines.
    static bool Contains(const std::vector<Outline>& outlines, Vec2 point);
};

}  // namespace game
