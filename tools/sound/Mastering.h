/// Arithmetic on sound in memory: levelling, mixing, trimming, fading and looping.
#pragma once

#include <vector>

#include "engine/audio/AudioFormat.h"

namespace tools {

using Sound = std::vector<engine::AudioFrame>;

/// Brings the parts that sound, pauses and tails left out, to that many decibels. Throws for silence.
void SetLoudness(Sound& sound, float decibels);
/// Turns the whole sound down if any peak passes that many decibels.
void KeepPeaksUnder(Sound& sound, float decibels);

void MixInto(Sound& mix, const Sound& layer, float atSeconds);

/// Drops the inaudible end.
void TrimTail(Sound& sound);
void Fade(Sound& sound, float inSeconds, float outSeconds);

/// Exactly `seconds` of the sound, whose end runs on into its start. Throws if there is too little to cut it from.
Sound MakeLoop(const Sound& sound, float seconds);

}  // namespace tools
