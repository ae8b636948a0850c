/// Values that vary: a colour or a number along a span from 0 to 1, and a number picked from a range.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Evenly spaced stops with straight blends between them. In a file: one value, or a list of them.
template <class T>
struct Ramp {
    Ramp() = default;
    Ramp(T constant) : stops{constant} {}
    Ramp(std::initializer_list<T> values) : stops(values) {}

    std::vector<T> stops;

    /// `t` is clamped. With no stops the result is `fallback`.
    T At(float t, T fallback) const {
        if (stops.empty()) return fallback;
        const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
        const auto index = static_cast<size_t>(place);
        return index + 1 < stops.size() ? Lerp(stops[index], stops[index + 1], place - index) : stops.back();
    }

    bool operator==(const Ramp&) const = default;
};

using Gradient = Ramp<Color>;
using Curve = Ramp<float>;

/// In a file: one number, or [min, max].
struct Range {
    Range(float constant = 0.f) : min(constant), max(constant) {}
    Range(float low, float high) : min(low), max(high) {}

    float min, max;

    bool operator==(const Range&) const = default;
};

}  // namespace engine
