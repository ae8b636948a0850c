#include "engine/tween/Ease.h"

#include <array>

#include "engine/base/Math.h"

namespace engine {
namespace {

float InSine(float t) {
    return 1.f - std::cos(t * kPi / 2.f);
}

template <int Exponent>
float InPower(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float InExpo(float t) {
    return std::exp2(10.f * (t - 1.f));
}

float InCirc(float t) {
    return 1.f - std::sqrt(1.f - t * t);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return InExpo(t) * std::cos((t - 1.f) * 2.f * kPi / kPeriod);
}

float InBack(float t) {
    constexpr float kPull = 1.70158f;  // Draws back by a tenth of the way.
    return t * t * ((kPull + 1.f) * t - kPull);
}

/// A ball's fall run backwards: half an arc from the top, and three bounces that are each half as long as the last.
float InBounce(float t) {
    constexpr float kLength = 2.75f;  // In units of the first fall.
    float offset = (1.f - t) * kLength;
    float halfWidth = 1.f;
    while (offset > halfWidth && halfWidth > 0.125f) {
        offset -= halfWidth * 1.5f;
        halfWidth /= 2.f;
    }
    return halfWidth * halfWidth - offset * offset;
}

/// The In curve of each family, in the enumeration's order. The other two shapes are its reflections.
constexpr std::array kFamilies{InSine, InPower<2>, InPower<3>, InPower<4>, InPower<5>,
                               InExpo, InCirc,     InElastic,  InBack,     InBounce};

enum Shape { In, Out, InOut, ShapeCount };

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    if (ease == Ease::Linear || t == 0.f || t == 1.f) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / ShapeCount);
    switch (index % ShapeCount) {
        case In: return in(t);
        case Out: return 1.f - in(1.f - t);
        default: return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
    }
}

}  // namespace engine
