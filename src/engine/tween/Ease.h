/// Easing curves: how a change speeds up and slows down on its way from start to end.
#pragma once

namespace engine {

/// After Linear come ten families, each as In (starts slowly), Out (ends slowly) and InOut.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The curve at `progress`, which is clamped to 0..1. Exactly 0 and 1 at the ends; Back and Elastic overshoot between.
float Eased(Ease ease, float progress);

}  // namespace engine
