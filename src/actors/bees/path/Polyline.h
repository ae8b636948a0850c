/// Measuring, resampling and cutting the point lists that paths are made of.
#pragma once

#include <span>
#include <vector>

#include "core/Prelude.h"

namespace game::Polyline {

float Length(std::span<const Vec3> points);

/// The same line in equal steps, and then its last point. Corners are cut by less than one step.
std::vector<Vec3> Resample(std::span<const Vec3> points, float step);

struct Nearest {
    int index = 0;
    float distance = std::numeric_limits<float>::max();
};

/// The first of the points that are nearest to `target`.
Nearest FindNearest(std::span<const Vec3> points, Vec3 target);

/// How many of the points lie less than `length` along the line.
size_t CountWithin(std::span<const Vec3> points, float length);

/// A place on a line that only ever moves forward, so that following a long line costs no more than its length.
class Cursor {
public:
    /// The point `distance` along the line, or its last point. The line must not be empty.
    Vec3 AdvanceTo(std::span<const Vec3> points, float distance);
    /// Of the last point passed.
    size_t Index() const { return _index; }

private:
    size_t _index = 0;
    float _lengthToIndex = 0.f;
};

/// The way the line runs around a point, taken over a stretch long enough to smooth out a shaky hand.
/// For a resampled line, which must not be empty.
Vec3 HeadingAt(std::span<const Vec3> points, int index);

}  // namespace game::Polyline
