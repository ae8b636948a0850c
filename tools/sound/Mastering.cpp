#include "sound/Mastering.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <span>
#include <stdexcept>

namespace tools {
using engine::AudioFrame;
using engine::FramesIn;
using engine::GainFromDecibels;

namespace {

constexpr float kBlockSeconds = 0.05f;
constexpr double kGate = 0.1;          ///< Blocks with less than this share of the mean power are pauses.
constexpr float kInaudible = -42.f;    ///< Decibels under the sound's peak.
constexpr float kLoopOverlap = 0.25f;  ///< Seconds.
constexpr float kLoopLeadIn = 0.5f;    ///< Seconds left out, while filters and the room settle.

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0.0 : std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

/// The root mean square of the blocks that sound.
float Loudness(const Sound& sound) {
    const std::size_t blockFrames = FramesIn(kBlockSeconds);
    std::vector<double> powers(sound.size() / blockFrames + 1);
    for (std::size_t i = 0; i < sound.size(); ++i) powers[i / blockFrames] += sound[i].Power() / blockFrames;

    // The second pass, on a mean that silence no longer drags down, also drops long quiet tails.
    for (int pass = 0; pass < 2; ++pass) {
        std::erase_if(powers, [gate = Mean(powers) * kGate](double power) { return power <= gate; });
    }
    return static_cast<float>(std::sqrt(Mean(powers)));
}

float Peak(const Sound& sound) {
    float peak = 0.f;
    for (const AudioFrame& frame : sound) peak = std::max(peak, frame.Peak());
    return peak;
}

void Amplify(Sound& sound, float gain) {
    for (AudioFrame& frame : sound) frame = frame * gain;
}

/// From 0 to 1 as `step` goes from 0 to `steps`, with no corner at either end.
float Swell(std::size_t step, std::size_t steps) {
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps));
}

/// 1 for the same wave, 0 for unrelated noise.
float Correlation(std::span<const AudioFrame> a, std::span<const AudioFrame> b) {
    double shared = 0.0, total = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        shared += a[i].left * b[i].left + a[i].right * b[i].right;
        total += a[i].Power() + b[i].Power();
    }
    return static_cast<float>(shared / total);
}

}  // namespace

void SetLoudness(Sound& sound, float decibels) {
    const float loudness = Loudness(sound);
    if (loudness < GainFromDecibels(-100.f)) throw std::runtime_error("a layer is silent");
    Amplify(sound, GainFromDecibels(decibels) / loudness);
}

void KeepPeaksUnder(Sound& sound, float decibels) {
    Amplify(sound, std::min(1.f, GainFromDecibels(decibels) / Peak(sound)));
}

void MixInto(Sound& mix, const Sound& layer, float atSeconds) {
    const std::size_t offset = FramesIn(atSeconds);
    mix.resize(std::max(mix.size(), offset + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[offset + i] += layer[i];
}

void TrimTail(Sound& sound) {
    const float floor = Peak(sound) * GainFromDecibels(kInaudible);
    while (!sound.empty() && sound.back().Peak() < floor) sound.pop_back();
}

void Fade(Sound& sound, float inSeconds, float outSeconds) {
    const std::size_t in = std::min<std::size_t>(FramesIn(inSeconds), sound.size() / 2);
    const std::size_t out = std::min<std::size_t>(FramesIn(outSeconds), sound.size() / 2);
    for (std::size_t i = 0; i < in; ++i) sound[i] = sound[i] * Swell(i, in);
    for (std::size_t i = 0; i < out; ++i) sound.rbegin()[i] = sound.rbegin()[i] * Swell(i, out);
}

Sound MakeLoop(const Sound& sound, float seconds) {
    const std::size_t begin = FramesIn(kLoopLeadIn), length = FramesIn(seconds), overlap = FramesIn(kLoopOverlap);
    if (length < overlap || sound.size() < begin + length + overlap) {
        throw std::runtime_error("a loop's layers must last a second longer than the loop");
    }
    Sound loop(sound.begin() + begin, sound.begin() + begin + length);
    const auto runOn = std::span(sound).subspan(begin + length, overlap);

    // How much a cross-fade dips depends on how alike its two sides are; the divisor takes the dip out.
    const float correlation = std::max(Correlation(runOn, loop), 0.f);
    for (std::size_t i = 0; i < overlap; ++i) {
        const float in = Swell(i, overlap), out = 1.f - in;
        loop[i] = (loop[i] * in + runOn[i] * out) * (1.f / std::sqrt(in * in + out * out + 2 * in * out * correlation));
    }
    return loop;
}

}  // namespace tools
