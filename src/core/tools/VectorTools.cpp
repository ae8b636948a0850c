/*
 * Computes directions, curve points and damped steps, keeping nothing between calls.
 */
#include "core/tools/VectorTools.h"

#include <numbers>

#include "engine/base/Random.h"

namespace game::VectorTools {

Vec2 GetRandomVector2() {
    return Normalized(Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)});
}

Vec2 GetInfinityLoop(float time, float a) {
    const float sine = std::sin(time);
    // At time 0 the point is (1.414 * a, 0); at a quarter lap the cosine is 0 and the curve
    // crosses the origin.
    const float x = a * std::numbers::sqrt2_v<float> * std::cos(time) / (sine * sine + 1.f);
    return {x, x * sine};
}

std::string GetLongString(Vec3 vector) {
    return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const float omega = 2.f / smoothTime;
    // Limiting the distance to the goal limits the speed: 10 with a smoothTime of 0.5 allows 5
    // units.
    const Vec2 goal = MoveTowards(current, target, maxSpeed * smoothTime);
    const Vec2 offset = current - goal;
    const Vec2 push = (velocity + omega * offset) * deltaTime;
    const float decay = std::exp(-omega * deltaTime);
    velocity = (velocity - omega * push) * decay;
    return goal + (offset + push) * decay;
}

}  // namespace game::VectorTools
