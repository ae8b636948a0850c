/*
 * Makes cosine test tones and measures spans of audio frames. Tone and AmplitudeAt share Phase, so
 * a tone is compared with the same wave that built it. Each measurement counts frames from the
 * start of the span it is given.
 */
#include "support/Listening.h"

#include <complex>
#include <numbers>

namespace listening {
using namespace engine;

namespace {

double Phase(float hertz, std::size_t frame) {
    return 2.0 * std::numbers::pi * hertz * static_cast<double>(frame) / kSampleRate;
}

}  // namespace

AudioClipPtr Tone(float hertz, float seconds, float amplitude) {
    std::vector<AudioFrame> frames(FramesIn(seconds));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].left = frames[i].right = amplitude * static_cast<float>(std::cos(Phase(hertz, i)));
    }
    return AudioClip::FromFrames(fmt::format("{} Hz", hertz), std::move(frames));
}

// Both ends are clamped to the sound: from 0.5 to 2 of a one-second clip gives its second half,
// and a start past the end gives an empty span.
Frames Between(Frames frames, double from, double to) {
    const auto end = std::min(FramesIn(to), std::ssize(frames));
    return frames.first(end).subspan(std::min(FramesIn(from), end));
}

float Peak(Frames frames) {
    float peak = 0.f;
    for (const AudioFrame& frame : frames) peak = std::max(peak, frame.Peak());
    return peak;
}

// Needs at least one frame, as the energy is divided by their number.
float Rms(Frames frames) {
    double energy = 0.0;
    for (const AudioFrame& frame : frames) energy += frame.Power();
    return static_cast<float>(std::sqrt(energy / static_cast<double>(frames.size())));
}

float LargestStep(Frames frames) {
    float step = 0.f;
    for (std::size_t i = 1; i < frames.size(); ++i) step = std::max(step, (frames[i] - frames[i - 1]).Peak());
    return step;
}

float AmplitudeAt(Frames frames, float hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        sum += std::polar(1.0, Phase(hertz, i)) * static_cast<double>(frames[i].left + frames[i].right);
    }
    return static_cast<float>(std::abs(sum) / static_cast<double>(frames.size()));
}

}  // namespace listening
