/// A collider's geometry in world space, and the questions asked of it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Either a circle or a set of closed outlines. Queries are answered here rather than by the simulation, so they see
/// a move at once, treat a concave outline as filled, and cannot slip between two of its edges.
class Shape {
public:
    using Outlines = std::vector<std::vector<Vec2>>;

    struct Crossing {
        float fraction = 0.f;  ///< Of the way along the line.
        Vec2 normal{0.f};      ///< Faces the line's start.
    };

    void SetCircle(Vec2 centre, float radius);
    void SetOutlines(const Outlines& local, Vec2 offset, const Mat4& toWorld);

    bool IsCircle() const { return _outlines.empty(); }
    bool IsEmpty() const;
    Vec2 Centre() const { return _bounds.Centre(); }
    float Radius() const { return _radius; }
    const Outlines& GetOutlines() const { return _outlines; }
    Rect Bounds() const { return _bounds; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// The first place where the line crosses the shape's edge.
    std::optional<Crossing> Cast(Vec2 from, Vec2 to) const;

private:
    std::optional<Crossing> CastAtCircle(Vec2 from, Vec2 to) const;
    bool OverlapsCircle(Vec2 centre, float radius) const;

    float _radius = 0.f;
    Outlines _outlines;
    Rect _bounds;

    // What the outlines were last made from.
    Outlines _local;
    Vec2 _offset{0.f};
    Mat4 _toWorld{0.f};
};

}  // namespace engine
