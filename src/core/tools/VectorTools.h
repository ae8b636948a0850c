/// Directions and curves.
#pragma once

#include <string>

#include "core/Prelude.h"

namespace game::VectorTools {

/// A random direction of length 1.
Vec2 GetRandomVector2();

/// A point on a figure of eight that reaches `a` times the root of two to either side. One lap takes 2 pi of `time`.
Vec2 GetInfinityLoop(float time, float a = 1.f);

/// One frame of a critically damped approach, which takes about `smoothTime` seconds. The caller keeps `velocity`.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// "(x, y, z)" with every significant digit.
std::string GetLongString(Vec3 vector);

}  // namespace game::VectorTools
