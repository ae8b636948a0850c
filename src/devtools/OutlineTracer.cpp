#include "devtools/OutlineTracer.h"

#include <cmath>
#include <unordered_map>

namespace game {
namespace {

/// A corner of the pixel grid, as one number.
long long KeyOf(IVec2 corner, int width) {
    return static_cast<long long>(corner.y) * (width + 1) + corner.x;
}

float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    if (length == 0.f) return glm::length(point - from);
    return std::abs(along.x * (point.y - from.y) - along.y * (point.x - from.x)) / length;
}

/// Douglas and Peucker's way, between two kept corners, on an open run of points.
void Simplify(const std::vector<Vec2>& points, size_t first, size_t last, float threshold, std::vector<bool>& keep) {
    float farthest = 0.f;
    size_t index = first;
    for (size_t i = first + 1; i < last; ++i) {
        const float distance = DistanceToLine(points[i], points[first], points[last]);
        if (distance > farthest) farthest = distance, index = i;
    }
    if (farthest < threshold) return;
    keep[index] = true;
    Simplify(points, first, index, threshold, keep);
    Simplify(points, index, last, threshold, keep);
}

/// Keeps the straight runs' ends, then lets the threshold take the staircases.
OutlineTracer::Outline Reduce(const OutlineTracer::Outline& loop, float threshold) {
    OutlineTracer::Outline corners;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 before = loop[(i + loop.size() - 1) % loop.size()], after = loop[(i + 1) % loop.size()];
        const Vec2 a = loop[i] - before, b = after - loop[i];
        if (a.x * b.y - a.y * b.x != 0.f) corners.push_back(loop[i]);
    }
    if (corners.size() <= 4 || threshold <= 0.f) return corners;
    // Split the loop at its first corner and the corner farthest from it, and simplify each half.
    size_t far = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        if (glm::length(corners[i] - corners[0]) > glm::length(corners[far] - corners[0])) far = i;
    }
    std::vector<Vec2> closed = corners;
    closed.push_back(corners[0]);
    std::vector<bool> keep(closed.size(), false);
    keep[0] = keep[far] = keep.back() = true;
    Simplify(closed, 0, far, threshold, keep);
    Simplify(closed, far, closed.size() - 1, threshold, keep);
    OutlineTracer::Outline reduced;
    for (size_t i = 0; i + 1 < closed.size(); ++i) {
        if (keep[i]) reduced.push_back(closed[i]);
    }
    return reduced;
}

}  // namespace

std::vector<OutlineTracer::Outline> OutlineTracer::Trace(const Bitmap& picture) const {
    const IVec2 size = picture.Size();
    const auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size.x && y < size.y && picture.Row(y)[x].a >= alphaThreshold * 255.f;
    };
    // Every edge between an opaque pixel and a clear one, directed with the opaque side on its left. A corner where
    // two edges start is a pinch between diagonal pixels; both are kept, and the walk turns left there.
    std::unordered_multimap<long long, IVec2> edges;
    const auto add = [&](IVec2 from, IVec2 to) { edges.emplace(KeyOf(from, size.x), to); };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!opaque(x, y)) continue;
            if (!opaque(x, y - 1)) add({x, y}, {x + 1, y});
            if (!opaque(x + 1, y)) add({x + 1, y}, {x + 1, y + 1});
            if (!opaque(x, y + 1)) add({x + 1, y + 1}, {x, y + 1});
            if (!opaque(x - 1, y)) add({x, y + 1}, {x, y});
        }
    }
    std::vector<Outline> outlines;
    while (!edges.empty()) {
        auto start = edges.begin();
        const IVec2 origin{static_cast<int>(start->first % (size.x + 1)),
                           static_cast<int>(start->first / (size.x + 1))};
        IVec2 from = origin, to = start->second;
        edges.erase(start);
        Outline loop{Vec2(from)};
        while (to != origin || loop.size() < 2) {
            const IVec2 heading = to - from;
            auto [first, last] = edges.equal_range(KeyOf(to, size.x));
            if (first == last) break;  // Cannot happen on a closed boundary; stop rather than loop.
            auto chosen = first;
            for (auto it = first; it != last; ++it) {
                const IVec2 turn = it->second - to;
                // Left of the heading, round the pixel just passed, which keeps diagonal pixels apart.
                if (heading.x * turn.y - heading.y * turn.x > 0) chosen = it;
            }
            loop.emplace_back(to);
            from = to;
            to = chosen->second;
            edges.erase(chosen);
        }
        outlines.push_back(Reduce(loop, distanceThreshold));
    }
    return outlines;
}

float OutlineTracer::DoubleArea(const Outline& outline) {
    float area = 0.f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool OutlineTracer::Contains(const std::vector<Outline>& outlines, Vec2 point) {
    bool inside = false;
    for (const Outline& outline : outlines) {
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Vec2 a = outline[i], b = outline[j];
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace game
