/*
 * Turns a component's settings into voices of the shared mixer and keeps only their ids. One id
 * stands for the main clip and a list holds the one-shots; changes to volume, pitch or looping are
 * pushed to all of them. Stopping forgets the ids at once while the mixer fades the voices out by
 * itself, so a new start can overlap the old sound's tail.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::GetClip, &AudioSource::SetClip)
        .Add("bus", &AudioSource::Bus)
        .Add("volume", &AudioSource::GetVolume, &AudioSource::SetVolume)
        .Add("pitch", &AudioSource::GetPitch, &AudioSource::SetPitch)
        .Add("loop", &AudioSource::IsLooping, &AudioSource::SetLooping)
        .Add("playOnEnable", &AudioSource::PlayOnEnable)
        .Action("Play", &AudioSource::Play)
        .Action("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == _clip) return;
    Audio::Mixer().Stop(std::exchange(_voice, VoiceId::None));
    _clip = std::move(clip);
    // A stored start position belonged to the old clip.
    _nextStartFrame = 0;
}

void AudioSource::SetVolume(float volume) {
    _settings.volume = Clamp01(volume);
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch) {
    _settings.pitch = pitch;
    UpdateVoices();
}

void AudioSource::SetLooping(bool loop) {
    _settings.loop = loop;
    UpdateVoices();
}

Tween AudioSource::FadeTo(float volume, float duration) {
    // Each value goes through SetVolume, so a fade is clamped and reaches voices that are already
    // playing.
    return Tweens::To(
        this, [this] { return GetVolume(); }, [this](float value) { SetVolume(value); }, volume, duration);
}

void AudioSource::PlayScheduled(double time) {
    if (!IsRunning()) return;
    Audio::Mixer().Stop(_voice);
    // The stored position is used up by this start, so the one after it begins at frame 0 unless a
    // position is set again.
    _voice = Audio::Mixer().Play({.clip = _clip,
                                  .bus = Bus,
                                  .settings = _settings,
                                  .time = time,
                                  .fromFrame = std::exchange(_nextStartFrame, 0)});
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!IsRunning()) return;
    // Ended one-shots are cleared out here, whenever a new one starts, which keeps the list from
    // growing without end.
    std::erase_if(_oneShots, [](const OneShot& shot) { return !Audio::Mixer().IsPlaying(shot.voice); });
    const VoiceId voice = Audio::Mixer().Play({.clip = clip, .bus = Bus, .settings = OneShotSettings(volumeScale)});
    _oneShots.push_back({voice, volumeScale});
}

void AudioSource::Release(float seconds) {
    Audio::Mixer().Stop(std::exchange(_voice, VoiceId::None), seconds);
    for (const OneShot& shot : std::exchange(_oneShots, {})) Audio::Mixer().Stop(shot.voice, seconds);
}

bool AudioSource::IsPlaying() const {
    return Audio::Mixer().IsPlaying(_voice) ||
           std::ranges::any_of(_oneShots, [](const OneShot& shot) { return Audio::Mixer().IsPlaying(shot.voice); });
}

std::int64_t AudioSource::GetPosition() const {
    // Once the clip has ended or been stopped, this falls back to where the next start would
    // begin.
    return Audio::Mixer().IsPlaying(_voice) ? Audio::Mixer().Position(_voice) : _nextStartFrame;
}

void AudioSource::SetPosition(std::int64_t frame) {
    _nextStartFrame = frame;
    // A voice cannot jump, so a playing clip is started again, and that start takes the frame just
    // stored.
    if (Audio::Mixer().IsPlaying(_voice)) Play();
}

VoiceSettings AudioSource::OneShotSettings(float volumeScale) const {
    // Looping is left at its default of false, so a one-shot ends even when the source loops. A
    // source at 0.5 with a scale of 0.8 plays it at 0.4; the scale is stored apart so that this
    // can be worked out again when the volume changes.
    return {.volume = _settings.volume * volumeScale, .pitch = _settings.pitch};
}

void AudioSource::UpdateVoices() {
    Audio::Mixer().Set(_voice, _settings);
    for (const OneShot& shot : _oneShots) Audio::Mixer().Set(shot.voice, OneShotSettings(shot.volumeScale));
}

}  // namespace engine
