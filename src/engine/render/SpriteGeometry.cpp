/*
 * Turns a rectangle and a sprite's picture into vertices for the draw list. The three functions
 * share one idea: a point is a fraction of the area, and the matching fraction of the paint's
 * uvRect gives its texture coordinates, so picture and shape stay in step.
 */
#include "engine/render/SpriteGeometry.h"

namespace engine {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

}  // namespace

void AddSliced(DrawList& list, const Paint& paint, const Sprite& sprite, const Rect& area, float unitsPerPixel,
               Color color) {
    const Vec2 low(sprite.border.x, sprite.border.y);
    const Vec2 high(sprite.border.z, sprite.border.w);
    // Worked out for each axis alone. Borders of 10 + 10 pixels at 0.01 units need 0.2; an area
    // 0.1 wide lowers the scale to 0.005, and they just meet. The tiny minimum avoids dividing by
    // zero without borders.
    const Vec2 scale = glm::min(Vec2(unitsPerPixel), glm::abs(area.Size()) / glm::max(low + high, 1e-5f));
    const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    // The cuts in the picture ignore `scale`: a shrunken border still shows all its pixels.
    const std::array<Vec2, 4> fractions{Vec2(0.f), low / sprite.pixels.Size(), 1.f - high / sprite.pixels.Size(),
                                        Vec2(1.f)};
    std::array<Vertex, 9 * 4> quads;
    auto next = quads.begin();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            for (const IVec2 corner : {IVec2(x, y), IVec2(x + 1, y), IVec2(x + 1, y + 1), IVec2(x, y + 1)}) {
                *next++ = {{cuts[corner.x].x, cuts[corner.y].y},
                           PointIn(paint.uvRect, {fractions[corner.x].x, fractions[corner.y].y}),
                           color};
            }
        }
    }
    list.AddQuads(paint, quads);
}

void AddPart(DrawList& list, const Paint& paint, const Rect& area, const Rect& part, Color color) {
    list.AddRect(paint, {PointIn(area, part.min), PointIn(area, part.max)},
                 {PointIn(paint.uvRect, part.min), PointIn(paint.uvRect, part.max)}, color);
}

void AddSector(DrawList& list, const Paint& paint, const Rect& area, float startDegrees, float sweepDegrees,
               Color color) {
    const auto vertexAt = [&](Vec2 fraction) {
        return Vertex{PointIn(area, fraction), PointIn(paint.uvRect, fraction), color};
    };
    const auto onEdge = [&](float degrees) {
        const Vec2 direction = DirectionFromAngle(degrees);
        // Dividing by the larger component pushes the point out to the rectangle's edge: 45
        // degrees gives the fraction (1, 1), the top right corner, whatever the area's
        // proportions.
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // A negative sweep is turned round: start 90 with sweep -60 runs from 30 to 90.
    const float from = std::min(startDegrees, startDegrees + sweepDegrees);
    const float to = from + std::min(std::abs(sweepDegrees), 360.f);

    std::vector<Vertex> fan{vertexAt(Vec2(0.5f)), onEdge(from)};
    // Corners lie at 45 degrees and every 90 after. Each one inside the sweep needs a vertex, or a
    // straight edge would cut it off. From 30 to 90 that is only 45.
    for (float corner = 45.f + 90.f * std::ceil((from - 45.f) / 90.f); corner < to; corner += 90.f) {
        fan.push_back(onEdge(corner));
    }
    fan.push_back(onEdge(to));
    std::vector<int> indices;
    for (int i = 2; i < std::ssize(fan); ++i) indices.insert(indices.end(), {0, i - 1, i});
    list.AddTriangles(paint, fan, indices);
}

}  // namespace engine
