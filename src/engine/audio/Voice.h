/// One playing of one clip, inside the mixer.
#pragma once

#include <array>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class AudioBus { Music, Effects };

/// What may change while a clip plays.
struct VoiceSettings {
    float volume = 1.f;  ///< A gain, from 0 to 1.
    float pitch = 1.f;   ///< Playing speed; 2 is an octave up.
    bool loop = false;
};

/// Every change of loudness is ramped, the start and the stop included, so that none of them clicks.
class Voice {
public:
    struct Start {
        AudioClipPtr clip;
        AudioBus bus = AudioBus::Effects;
        VoiceSettings settings;
        double time = 0.0;           ///< On the audio clock, in seconds; a time that has passed means now.
        std::int64_t fromFrame = 0;  ///< Where in the clip to begin.
    };

    /// Without `isHeard` the clip is never decoded, and the voice only keeps time.
    Voice(const Start& start, bool isHeard);

    void Set(const VoiceSettings& settings);
    /// Dies away over `seconds`.
    void Release(float seconds);

    /// Adds the voice to `out`, whose first frame is frame `clock` of the audio clock.
    void Mix(std::span<AudioFrame> out, std::int64_t clock);
    /// Moves on as `Mix` would, in constant time.
    void Skip(std::int64_t frames, std::int64_t clock);

    AudioBus Bus() const { return _bus; }
    std::int64_t Position() const { return static_cast<std::int64_t>(_position); }
    bool IsPlaying() const { return !_isFinished && _envelopeStep > 0.f; }
    bool IsFinished() const { return _isFinished; }

private:
    std::int64_t FramesUntilStart(std::int64_t frames, std::int64_t clock) const;
    void MoveOn(double clipFrames);
    AudioFrame NextClipFrame();

    AudioClipPtr _clip;
    std::unique_ptr<ClipReader> _reader;
    AudioBus _bus;
    VoiceSettings _settings;
    std::int64_t _startsAt;  ///< Frame of the audio clock.
    double _length;          ///< Clip frames.
    double _position;        ///< Clip frames.
    bool _isFinished;

    float _gain = 0.f;  ///< Trails the volume setting.
    float _envelope = 0.f;
    float _envelopeStep;  ///< Per frame; negative once released.

    std::array<AudioFrame, 512> _decoded;
    std::size_t _decodedCount = 0, _decodedNext = 0;
    AudioFrame _before, _after;  ///< The clip frames on either side of the position.
    float _between = 2.f;        ///< How far from `_before` to `_after`; whole steps are still to be read.
};

}  // namespace engine
