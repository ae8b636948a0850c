/// A second-order low-pass in state-variable form, whose cut-off can move while it runs without clicking.
#pragma once

#include <span>

#include "engine/audio/AudioFormat.h"

namespace engine {

class LowPassFilter {
public:
    /// A cut-off at or above this, in hertz, lets everything through untouched.
    static constexpr float kOpen = 20000.f;

    void Process(std::span<AudioFrame> frames, float cutoff);

private:
    AudioFrame _band, _low;
};

}  // namespace engine
