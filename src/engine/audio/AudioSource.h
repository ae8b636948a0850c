/// Plays one clip at a time, and any number of one-shots over it. Switching it off stops them all.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    AudioBus Bus = AudioBus::Effects;  ///< For what is played from now on.
    bool PlayOnEnable = false;

    const AudioClipPtr& GetClip() const { return _clip; }
    /// A different clip stops the one that was playing, but not the one-shots.
    void SetClip(AudioClipPtr clip);

    /// From 0 to 1. The volume and the pitch also act on one-shots that are under way.
    float GetVolume() const { return _settings.volume; }
    void SetVolume(float volume);
    float GetPitch() const { return _settings.pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return _settings.loop; }
    void SetLooping(bool loop);
    /// A tween of the volume, whose target is this source.
    Tween FadeTo(float volume, float duration);

    /// Starts the clip afresh.
    void Play() { PlayScheduled(0.0); }
    /// The same, at a time on the audio clock.
    void PlayScheduled(double time);
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);
    /// Stops the clip and the one-shots.
    void Stop() { Release(AudioMixer::kQuickRelease); }
    /// The same, but they die away over `seconds` of real time, while the source is free for something else.
    void Release(float seconds);
    /// True also while a scheduled start is awaited, or only a one-shot sounds.
    bool IsPlaying() const;

    /// The place in the clip, in frames. Set while stopped, it is where the next start begins.
    std::int64_t GetPosition() const;
    void SetPosition(std::int64_t frame);
    /// The same place in seconds.
    float GetTime() const { return static_cast<float>(GetPosition()) / kSampleRate; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    VoiceSettings OneShotSettings(float volumeScale) const;
    void UpdateVoices();

    AudioClipPtr _clip;
    VoiceSettings _settings;
    VoiceId _voice = VoiceId::None;
    std::int64_t _nextStartFrame = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
