#include "engine/audio/LowPassFilter.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float kLowestCutoff = 10.f;
constexpr float kDamping = std::numbers::sqrt2_v<float>;  // The flattest response that has no resonant peak.
/// Keeps a decaying state out of the slow denormal range.
constexpr AudioFrame kFloor{1e-20f, 1e-20f};

}  // namespace

void LowPassFilter::Process(std::span<AudioFrame> frames, float cutoff) {
    if (frames.empty()) return;
    if (cutoff >= kOpen) {
        _band = {};
        _low = frames.back();
        return;
    }
    const float g = std::tan(std::numbers::pi_v<float> * std::max(cutoff, kLowestCutoff) / kSampleRate);
    const float scale = 1.f / (1.f + g * (g + kDamping));
    for (AudioFrame& frame : frames) {
        const AudioFrame band = (_band + (frame - _low) * g) * scale + kFloor;
        frame = _low + band * g;
        _band = band * 2.f - _band;
        _low = frame * 2.f - _low;
    }
}

}  // namespace engine
