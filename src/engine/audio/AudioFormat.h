/// The one format that clips are stored in and the mixer works in: stereo frames of floats.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr int kSampleRate = 44100;  ///< Frames a second.

/// One instant of sound; full scale is -1 to 1.
struct AudioFrame {
    float left = 0.f, right = 0.f;

    constexpr AudioFrame operator+(AudioFrame o) const { return {left + o.left, right + o.right}; }
    constexpr AudioFrame operator-(AudioFrame o) const { return {left - o.left, right - o.right}; }
    constexpr AudioFrame operator*(float gain) const { return {left * gain, right * gain}; }
    constexpr AudioFrame& operator+=(AudioFrame o) { return *this = *this + o; }

    float Peak() const { return std::fmax(std::fabs(left), std::fabs(right)); }
    constexpr float Power() const { return (left * left + right * right) / 2.f; }
};

inline std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * kSampleRate);
}

inline float GainFromDecibels(float decibels) {
    return std::pow(10.f, decibels / 20.f);
}

inline float DecibelsFromGain(float gain) {
    return 20.f * std::log10(gain);
}

}  // namespace engine
