/// Test tones, and measurements of mixed or decoded sound.
#pragma once

#include "engine/audio/AudioClip.h"

namespace listening {

using Frames = std::span<const engine::AudioFrame>;

/// A cosine, so that it begins on its peak and clicks unless the mixer ramps it in.
engine::AudioClipPtr Tone(float hertz, float seconds, float amplitude = 0.5f);

/// The part from `from` to `to` seconds.
Frames Between(Frames frames, double from, double to);

float Peak(Frames frames);
float Rms(Frames frames);
/// The largest jump from one frame to the next: a click shows as one far above what the tones in it explain.
float LargestStep(Frames frames);
/// The amplitude of one frequency.
float AmplitudeAt(Frames frames, float hertz);

}  // namespace listening
