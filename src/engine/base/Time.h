/// The one clock, in seconds. It moves only between frames, so a run repeats exactly.
#pragma once

#include <cstdint>

namespace engine::Time {

/// A longer stall counts as this much, so that nothing is simulated in one huge step.
inline constexpr float kLongestFrame = 0.1f;

/// The length of this frame in game time, which the time scale stretches or stops.
float Delta();
float UnscaledDelta();

/// Game time since the start.
double Now();
double UnscaledNow();

std::int64_t FrameCount();

float Scale();
/// 0 pauses game time. Takes effect with the next frame.
void SetScale(float scale);

/// For the frame loop.
void Advance(float realSeconds);
void Reset();

}  // namespace engine::Time
