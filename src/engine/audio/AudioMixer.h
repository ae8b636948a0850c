/// Sums the playing voices through a music bus and an effects bus, and keeps the audio clock.
#pragma once

#include <map>
#include <mutex>
#include <string_view>

#include "engine/audio/LowPassFilter.h"
#include "engine/audio/Voice.h"

namespace engine {

/// Names a voice. Ids are never used twice, so one whose voice has ended is harmless.
enum class VoiceId : std::uint64_t { None };

/// Safe to use from the game while the device's thread mixes.
class AudioMixer {
public:
    enum class Parameter {
        Volume,  ///< Decibels; 0 to begin with.
        Cutoff,  ///< Of the bus's low-pass, in hertz; open to begin with.
    };

    static constexpr float kSilence = -80.f;        ///< A bus at or below this many decibels is mute.
    static constexpr float kCeiling = 0.84f;        ///< The output never passes this, 1.5 dB under full scale.
    static constexpr float kQuickRelease = 0.015f;  ///< Seconds: heard as a stop, but not as a click.

    /// Makes a bus's parameter reachable by a name of the game's choosing.
    void Expose(std::string name, AudioBus bus, Parameter parameter);
    /// Both throw for a name that was not exposed.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    VoiceId Play(const Voice::Start& start);
    void Set(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id, float releaseSeconds = kQuickRelease);
    /// True from `Play`, also while a scheduled start is awaited, until the clip's end or `Stop`.
    bool IsPlaying(VoiceId id) const;
    /// In frames of the clip; 0 for a voice that has ended.
    std::int64_t Position(VoiceId id) const;

    /// The audio clock: seconds of sound mixed or skipped so far. The time scale does not touch it.
    double Time() const;

    /// Produces the next frames.
    void Mix(std::span<AudioFrame> out);
    /// Lets frames pass unheard, at next to no cost.
    void Skip(std::int64_t frames);
    /// While nobody listens, new voices do not even open their clips.
    void SetHeard(bool isHeard) { _isHeard = isHeard; }

    /// Drops every voice and returns the buses and the clock to how they began.
    void Reset();

private:
    struct Bus {
        float volume = 0.f;
        float cutoff = LowPassFilter::kOpen;
        float gain = 1.f;  ///< Trails `volume`.
        LowPassFilter filter;
    };
    struct Exposed {
        AudioBus bus;
        float Bus::*value;
    };

    const Exposed& Find(std::string_view name) const;
    void MixBus(AudioBus id, std::span<AudioFrame> out);
    void Limit(std::span<AudioFrame> frames);
    void AdvanceClock(std::int64_t frames);

    mutable std::mutex _mutex;
    std::map<VoiceId, Voice> _voices;
    std::array<Bus, 2> _buses;
    std::map<std::string, Exposed, std::less<>> _exposed;
    std::vector<AudioFrame> _busFrames;
    std::int64_t _clock = 0;
    std::uint64_t _voicesStarted = 0;
    float _limiterGain = 1.f;
    bool _isHeard = true;
};

}  // namespace engine
