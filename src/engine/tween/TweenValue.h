/// How a tween reads and writes what it changes. Every kind of value travels as four floats.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Math.h"

namespace engine {

struct TweenChannel {
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

/// Takes int, float, Vec2, Vec3, Vec4 and Color.
template <class T>
Vec4 PackTweenValue(const T& value) {
    Vec4 packed(0.f);
    if constexpr (std::is_arithmetic_v<T>) {
        packed.x = static_cast<float>(value);
    } else if constexpr (std::is_same_v<T, Color>) {
        packed = {value.r, value.g, value.b, value.a};
    } else {
        for (int i = 0; i < T::length(); ++i) packed[i] = value[i];
    }
    return packed;
}

template <class T>
T UnpackTweenValue(Vec4 packed) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::lround(packed.x));
    } else if constexpr (std::is_floating_point_v<T>) {
        return packed.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {packed.x, packed.y, packed.z, packed.w};
    } else {
        return T(packed);
    }
}

template <class T, class Getter, class Setter>
TweenChannel MakeTweenChannel(Getter get, Setter set) {
    return {[get] { return PackTweenValue<T>(get()); }, [set](Vec4 packed) { set(UnpackTweenValue<T>(packed)); }};
}

}  // namespace engine
