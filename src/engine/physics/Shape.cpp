/*
 * Holds a collider's geometry in world space, as a circle or as closed outlines, and tells whether
 * it covers a point, overlaps another shape or is crossed by a line. SetCircle or SetOutlines must
 * fill it first, along with its bounds. The questions try the bounds and the empty check before
 * they go through the edges, and Overlaps builds on Contains and Cast.
 */
#include "engine/physics/Shape.h"

#include <limits>

namespace engine {
namespace {

/// World units. The simulation cannot hold anything smaller.
constexpr float kSmallest = 0.02f;

/// Calls `visit(a, b)` for each edge until it returns true.
template <class Visit>
bool AnyEdge(const Shape::Outlines& outlines, Visit visit) {
    for (const auto& points : outlines) {
        for (size_t i = 0; i < points.size(); ++i) {
            // The remainder closes the outline: of four points, the last edge runs from 3 back to
            // 0.
            if (visit(points[i], points[(i + 1) % points.size()])) return true;
        }
    }
    return false;
}

double Cross(glm::dvec2 a, glm::dvec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::optional<Shape::Crossing> CastAtEdge(glm::dvec2 from, glm::dvec2 to, glm::dvec2 a, glm::dvec2 b) {
    // Both edges at a corner get the same answer for which side of the line it is on, so one of them is always hit.
    const glm::dvec2 line = to - from, edge = b - a;
    // An edge parallel to the line has both ends on one side and leaves here, which keeps the next
    // division from being by zero.
    if ((Cross(line, a - from) > 0.) == (Cross(line, b - from) > 0.)) return std::nullopt;
    // For a line from (0, 0) to (4, 0) and an edge from (1, -1) to (1, 1) this is 2 / 8 = 0.25.
    const double fraction = Cross(a - from, edge) / Cross(line, edge);
    if (!(fraction >= 0. && fraction <= 1.)) return std::nullopt;
    const glm::dvec2 normal = glm::normalize(glm::dvec2(-edge.y, edge.x));
    return Shape::Crossing{static_cast<float>(fraction), Vec2(glm::dot(normal, line) > 0. ? -normal : normal)};
}

float DistanceToEdge(Vec2 point, Vec2 a, Vec2 b) {
    const float along = a == b ? 0.f : Clamp01(glm::dot(point - a, b - a) / glm::dot(b - a, b - a));
    return glm::distance(point, Lerp(a, b, along));
}

}  // namespace

void Shape::SetCircle(Vec2 centre, float radius) {
    _radius = radius;
    _bounds = Rect::FromCentre(centre, Vec2(2.f * radius));
}

void Shape::SetOutlines(const Outlines& local, Vec2 offset, const Mat4& toWorld) {
    // Outlines come in anew for every question, so unchanged input returns at once. It is compared
    // with `_local`, as `_outlines` is already in world space.
    if (toWorld == _toWorld && offset == _offset && local == _local) return;
    _outlines = _local = local;
    _offset = offset;
    _toWorld = toWorld;

    // Overlaps reads the first point of the first outline, so no outline without points may stay.
    std::erase_if(_outlines, [](const auto& points) { return points.size() < 2; });
    constexpr float kHuge = std::numeric_limits<float>::max();
    _bounds = _outlines.empty() ? Rect{} : Rect{Vec2(kHuge), Vec2(-kHuge)};
    for (auto& points : _outlines) {
        for (Vec2& point : points) {
            point = Vec2(toWorld * Vec4(point + offset, 0.f, 1.f));
            _bounds = _bounds.Including(point);
        }
    }
}

bool Shape::IsEmpty() const {
    // A flat shape, say 5 by 0, still counts; only one that is small both ways is empty.
    return !(_bounds.Size().x >= kSmallest || _bounds.Size().y >= kSmallest);
}

bool Shape::Contains(Vec2 point) const {
    if (IsEmpty() || !_bounds.Contains(point)) return false;
    if (IsCircle()) return glm::distance(point, Centre()) <= _radius;
    bool inside = false;
    AnyEdge(_outlines, [&](Vec2 a, Vec2 b) {
        const bool straddles = (a.y > point.y) != (b.y > point.y);
        // Counts the edges to the right of the point: an odd number means inside, and a hole's
        // edge turns the answer back. Only a straddling edge reaches the division, so its ends
        // differ in height.
        inside ^= straddles && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
        return false;
    });
    return inside;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!_bounds.Overlaps(other._bounds) || IsEmpty() || other.IsEmpty()) return false;
    if (IsCircle()) return other.OverlapsCircle(Centre(), _radius);
    if (other.IsCircle()) return OverlapsCircle(other.Centre(), other._radius);
    // Even when no edges cross, one shape may lie inside the other, which a single corner can
    // show.
    return Contains(other._outlines[0][0]) || other.Contains(_outlines[0][0]) ||
           AnyEdge(_outlines, [&](Vec2 a, Vec2 b) { return other.Cast(a, b).has_value(); });
}

bool Shape::OverlapsCircle(Vec2 centre, float radius) const {
    if (IsCircle()) return glm::distance(centre, Centre()) <= radius + _radius;
    return Contains(centre) ||
           AnyEdge(_outlines, [&](Vec2 a, Vec2 b) { return DistanceToEdge(centre, a, b) <= radius; });
}

std::optional<Shape::Crossing> Shape::Cast(Vec2 from, Vec2 to) const {
    if (from == to || IsEmpty() || !_bounds.Overlaps(Rect{from, from}.Including(to))) return std::nullopt;
    if (IsCircle()) return CastAtCircle(from, to);
    std::optional<Crossing> first;
    AnyEdge(_outlines, [&](Vec2 a, Vec2 b) {
        const std::optional<Crossing> crossing = CastAtEdge(from, to, a, b);
        if (crossing && (!first || crossing->fraction < first->fraction)) first = crossing;
        return false;
    });
    return first;
}

std::optional<Shape::Crossing> Shape::CastAtCircle(Vec2 from, Vec2 to) const {
    const Vec2 start = from - Centre(), line = to - from;
    const float a = glm::dot(line, line), b = glm::dot(start, line), c = glm::dot(start, start) - _radius * _radius;
    // `b` is half the usual coefficient, hence no 2 or 4, and the minus before the root picks the
    // entry point. For radius 1 at (0, 0) and a line from (-3, 0) to (1, 0) this is (12 - 4) / 16
    // = 0.5, at (-1, 0).
    const float fraction = (-b - std::sqrt(b * b - a * c)) / a;  // Not a number when the line misses.
    // Asked this way round because every comparison with not-a-number is false, so a miss returns
    // here.
    if (!(fraction >= 0.f && fraction <= 1.f)) return std::nullopt;
    return Crossing{fraction, Normalized(start + line * fraction)};
}

}  // namespace engine
