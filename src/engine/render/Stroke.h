/// Turns a row of points into a band of triangles with round joints: the shape of lines and trails.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

struct StrokeStyle {
    float startWidth = 1.f, endWidth = 1.f;
    Color startColor, endColor;
    bool roundCaps = true;
    /// Whether u counts world units along the line, or runs from 0 to 1 over the whole of it.
    bool tiled = true;
};

/// Points that coincide are skipped; fewer than two distinct ones draw nothing.
void AddStroke(DrawList& list, const Material& material, std::span<const Vec2> points, const StrokeStyle& style);

}  // namespace engine
