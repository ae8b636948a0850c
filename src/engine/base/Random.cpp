#include "engine/base/Random.h"

#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are done by hand.
std::mt19937 generator;

}  // namespace

void Seed(std::uint32_t seed) {
    generator.seed(seed);
}

float Value() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(generator() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

float Range(float from, float to) {
    return Lerp(from, to, Value());
}

int Range(int from, int to) {
    if (to <= from) return from;
    const std::int64_t count = std::int64_t{to} - from;
    return static_cast<int>(from + static_cast<std::int64_t>(generator()) % count);
}

Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return radius * DirectionFromAngle(Range(0.f, 360.f));
}

}  // namespace engine::Random
