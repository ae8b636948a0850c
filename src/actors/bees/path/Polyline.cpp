/*
 * Measures, resamples and searches a path given as a list of points. Distances run along the
 * segments from the first point, and a cursor remembers how far it has come, so a series of
 * growing distances costs one pass over the list.
 */
#include "actors/bees/path/Polyline.h"

namespace game::Polyline {
namespace {

/// Points of a resampled path on either side of the one whose heading is wanted.
constexpr int kHeadingReach = 25;

}  // namespace

float Length(std::span<const Vec3> points) {
    // Thousands of tiny steps would lose their last digits in a float.
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return static_cast<float>(length);
}

std::vector<Vec3> Resample(std::span<const Vec3> points, float step) {
    if (points.size() < 2) return {points.begin(), points.end()};
    std::vector<Vec3> samples{points.front()};
    for (const Vec3& goal : points.subspan(1)) {
        while (glm::distance(samples.back(), goal) >= step) samples.push_back(MoveTowards(samples.back(), goal, step));
    }
    samples.push_back(points.back());
    return samples;
}

Nearest FindNearest(std::span<const Vec3> points, Vec3 target) {
    Nearest nearest;
    for (size_t i = 0; i < points.size(); ++i) {
        const float distance = glm::distance(points[i], target);
        if (distance < nearest.distance) nearest = {static_cast<int>(i), distance};
    }
    return nearest;
}

size_t CountWithin(std::span<const Vec3> points, float length) {
    if (points.empty() || length <= 0.f) return 0;
    Cursor cursor;
    cursor.AdvanceTo(points, length);
    // A point exactly at `length` is not counted: with points at 0, 1 and 2, a length of 1 gives 1
    // and 1.5 gives 2.
    return cursor.Index() + 1;
}

Vec3 Cursor::AdvanceTo(std::span<const Vec3> points, float distance) {
    for (; _index + 1 < points.size(); ++_index) {
        const float segment = glm::distance(points[_index], points[_index + 1]);
        if (_lengthToIndex + segment >= distance) {
            // The cursor does not go back: a distance behind it yields the point it stands on.
            return MoveTowards(points[_index], points[_index + 1], std::max(0.f, distance - _lengthToIndex));
        }
        _lengthToIndex += segment;
    }
    return points.back();
}

Vec3 HeadingAt(std::span<const Vec3> points, int index) {
    // Near the ends the reach is cut short: index 10 looks from point 0 to point 35. There must be
    // at least one point.
    const auto at = [points](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    return Normalized(at(index + kHeadingReach) - at(index - kHeadingReach));
}

}  // namespace game::Polyline
