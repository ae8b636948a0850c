/// Turns the direction keys and the stick into single steps, which repeat while they are held.
#pragma once

#include <optional>

#include "core/Prelude.h"

namespace game {

class StepRepeater {
public:
    enum class Axes { Horizontal, Both };

    explicit StepRepeater(float interval) : _interval(interval) {}

    /// Once a frame: a step of 1 along one axis, or zero.
    IVec2 Poll(Axes axes);

private:
    float _interval;  ///< Seconds.
    std::optional<double> _lastScrollHoldTime;
};

}  // namespace game
