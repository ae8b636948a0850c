/// Vectors, rectangles, colours and the handful of scalar helpers used everywhere. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

/// Straight (not premultiplied) channels from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromHex(unsigned rgb) { return FromBytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle between two corners.
struct Rect {
    Vec2 min{0.f}, max{0.f};

    static Rect FromCentre(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Blends from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// How far `value` lies from `from` towards `to`, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// The vector at length 1, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0.f);
}

/// Steps from `from` towards `to` by at most `distance`, without overshooting.
template <class T>
T MoveTowards(T from, T to, float distance) {
    const float gap = glm::distance(from, to);
    return gap <= distance || gap == 0.f ? to : from + (to - from) * (distance / gap);
}

inline Vec3 WithZ(Vec2 v, float z = 0.f) {
    return {v, z};
}

/// A rotation in the plane of the screen, anticlockwise.
inline Quat RotationFromAngle(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0.f, 0.f, 1.f));
}

/// The direction of a vector in degrees, anticlockwise from the x axis, from -180 to 180.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

inline Vec2 DirectionFromAngle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace engine
