// The stage music and the fades.
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// Seconds.
constexpr float kPadFade = 2.f;
// Makes the wait in RestPads outlast the scheduled time: for a pad of 20 seconds the start is
// scheduled 20 seconds ahead and the routine resumes after 20.5.
constexpr float kPadRestMargin = 0.5f;
constexpr float kCutShortRelease = 0.6f;  // A clip that must make way dies away over this long.

// Reads the mixer's clock, because RestPads hands a time based on it to PlayScheduled.
double Now() {
    return Audio::Mixer().Time();
}

std::string ClipName(const AudioSource& source) {
    return source.GetClip() ? source.GetClip()->Name() : "";
}

// A source without a clip does not count as ended. An empty list sets the clip to null, which
// keeps OnUpdate from trying to start that layer again on each frame.
bool HasEnded(const AudioSource& source) {
    return source.GetClip() && !source.IsPlaying();
}

}  // namespace

void SoundManager::InitStage(std::vector<AudioClipPtr> melodyList, std::vector<AudioClipPtr> padsList, float vol,
                             bool fade, float fadeDur) {
    // The lists must be in place before Init, which picks the first clips from them.
    stageSounds = {std::move(melodyList), std::move(padsList)};
    Source(SFX).SetVolume(kFullVolume);
    Source(EXTRA).SetVolume(kFullVolume);
    Source(PADS).Release(kCutShortRelease);
    // This is the level for a pad that starts without a fade; with one, PlayNextPads goes from 0
    // to kFullVolume instead.
    Source(PADS).SetVolume(vol);
    Init(fade, fadeDur);
    _stageInitialized = true;
}

void SoundManager::Init(bool fade, float fadeDur) {
    PlayNextMelody(fade, fadeDur);
    PlayNextPads(fade);
}

void SoundManager::DeInitStage() {
    // A waiting rest or delayed start would otherwise wake later and act on a stage that has
    // ended.
    StopAllRoutines();
    // Has to precede the kills below, which would remove the fade that ends the cross fade and
    // leave the slots unswapped.
    FinishCrossFade();
    for (const auto& source : audios) Tweens::Kill(source);
    // A resting pad has a start scheduled, and with its routine gone nothing would bring its
    // volume back, so it is stopped. A pad that is sounding plays to its end.
    if (std::exchange(_waitingForNextPad, false)) Source(PADS).Stop();
    _stageInitialized = false;
}

void SoundManager::OnUpdate() {
    if (!_stageInitialized || _isPaused) return;
    // During a cross fade MELODY still holds the outgoing clip. Its end must not start a third
    // melody while the next one is already rising in MELODY2.
    if (HasEnded(Source(MELODY)) && !_isCrossFading) {
        Log::Info("Melody ended at {:.2f}", Now());
        // Without a fade the duration passed here goes unused.
        PlayNextMelody(false, kDefaultCrossFade);
    }
    // A resting pad is stopped with its clip still set, which looks just like an ended one; the
    // flag keeps the rest from being cut short.
    if (HasEnded(Source(PADS)) && !_waitingForNextPad) {
        Log::Info("Pad ended at {:.2f}", Now());
        PlayNextPads(false);
    }
}

void SoundManager::PlayNextMelody(bool fade, float fadeDur) {
    FinishCrossFade();
    AudioSource& melody = Source(MELODY);
    if (stageSounds.melodyList.empty()) return melody.SetClip(nullptr);

    const AudioClipPtr& clip = Random::Pick(stageSounds.melodyList);
    if (fade) {
        CrossFade(clip, kFullVolume, fadeDur, true);
    } else {
        melody.Release(kCutShortRelease);
        melody.SetClip(clip);
        melody.Play();
    }
    Log::Info("Melody playing at {:.2f}", Now());
}

// The melody in MELODY sinks to 0 while `clip` rises from 0 in MELODY2, over the same duration and
// on the same time base. The end of the rising fade calls FinishCrossFade, which swaps the two
// sources. A null clip leaves the current melody playing.
void SoundManager::CrossFade(const AudioClipPtr& clip, float volume, float duration, bool independentUpdate) {
    FinishCrossFade();
    if (Source(MELODY).GetClip()) Log::Info("Current melody: {}", ClipName(Source(MELODY)));
    if (!clip) return;
    Log::Info("Cross fading to {} in {}", clip->Name(), duration);
    Refade(MELODY, 0.f, duration).SetUnscaled(independentUpdate);

    AudioSource& next = Source(MELODY2);
    next.Stop();
    next.SetClip(clip);
    next.SetVolume(0.f);
    next.Play();
    Log::Info("Melody 2:{}", next.IsPlaying());
    // Set before the rising fade is created, so its callback finds the flag up however short the
    // duration is.
    _isCrossFading = true;
    Refade(MELODY2, volume, duration).SetUnscaled(independentUpdate).OnComplete(this, [this] { FinishCrossFade(); });
}

/// Whatever takes over the melody's fades calls this first, or the old melody would be brought back beside the new.
void SoundManager::FinishCrossFade() {
    // Clearing the flag as it is read makes a repeated call do nothing, as when the fade's
    // callback arrives after someone has already finished the cross fade.
    if (!std::exchange(_isCrossFading, false)) return;
    const auto logClips = [this](std::string_view step) {
        Log::Info("Cross fade {}: MELODY:{}", step, ClipName(Source(MELODY)));
        Log::Info("Cross fade {}: MELODY2:{}", step, ClipName(Source(MELODY2)));
    };
    logClips("preswap");
    // Swaps the sources, not their clips, so the incoming melody sounds on unbroken. With A in
    // MELODY and B in MELODY2, B becomes the melody, and A is released and left for the next cross
    // fade.
    std::swap(audios[MELODY], audios[MELODY2]);
    logClips("swap");
    Source(MELODY2).Release(kCutShortRelease);
}

void SoundManager::PlayNextPads(bool fade) {
    // A rest still waiting would later change the looping and volume of whatever this call starts.
    _padRest.Stop();
    _waitingForNextPad = false;
    AudioSource& pads = Source(PADS);
    if (stageSounds.padsList.empty()) return pads.SetClip(nullptr);

    pads.SetClip(Random::Pick(stageSounds.padsList));
    // With a chance of 0.75, a draw of 0.4 plays the pad and 0.8 rests. The clip is set beforehand
    // because its length is also the length of the rest.
    if (Random::Value() > chanceToPad) {
        _padRest = StartRoutine(RestPads(pads.GetClip() ? pads.GetClip()->Length() : 0.f));
        return;
    }
    if (fade) {
        pads.SetVolume(0.f);
        Refade(PADS, kFullVolume, kPadFade);
    }
    // OnUpdate waits for the pad to end, which a looping one would not do.
    pads.SetLooping(false);
    pads.Play();
    Log::Info("Pads playing at {:.2f}", Now());
}

Routine SoundManager::RestPads(float length) {
    AudioSource& pads = Source(PADS);
    // Looping keeps a clip shorter than the two-second fade from ending in the middle of it.
    pads.SetLooping(true);
    pads.Play();
    Refade(PADS, 0.f, kPadFade).OnComplete([&pads] {
        pads.Stop();
        pads.SetLooping(false);
    });

    const double resumeAt = Now() + length;
    Log::Info("[SM] Wasn't allowed to pad at {:.2f} trying again at {:.2f}: length: {:.2f}", Now(), resumeAt, length);
    // From here until the wait is over, OnUpdate leaves the silent pad alone.
    _waitingForNextPad = true;
    pads.PlayScheduled(resumeAt);
    co_await Seconds(length + kPadRestMargin);

    Log::Info("[SM] Bringing pad volume back up {:.2f}", Now());
    pads.SetLooping(false);  // Still on if another fade replaced the one above.
    Refade(PADS, kFullVolume, kPadFade);
    _waitingForNextPad = false;
}

Routine SoundManager::DelayPlayMelody(float delay) {
    co_await Seconds(delay);
    PlayNextMelody(false, kDefaultCrossFade);
}

Routine SoundManager::DelayPlayPads(float delay) {
    co_await Seconds(delay);
    PlayNextPads(false);
}

int SoundManager::GetMelodyTime() const {
    return Source(MELODY).GetClip() ? static_cast<int>(Source(MELODY).GetPosition()) : 0;
}

void SoundManager::SetMelodyTime(int timeSamples) {
    if (Source(MELODY).GetClip()) Source(MELODY).SetPosition(timeSamples);
}

// Kills the source's running fades first, so that two of them don't pull its volume in different
// directions. The callback of a replaced fade does not run, so callers must do themselves whatever
// it would have done.
Tween SoundManager::Refade(int slot, float volume, float duration) {
    Tweens::Kill(&Source(slot));
    return Source(slot).FadeTo(volume, duration);
}

void SoundManager::FadeIn(float dur) {
    FadeMelody(dur, kFullVolume);
    FadeInPads(dur);
    // FadeMelody and FadePads test the music switch themselves; the effects have to be tested
    // here.
    if (!onSound) return;
    for (const int slot : {SFX, EXTRA}) Refade(slot, kFullVolume, dur);
}

void SoundManager::FadeAll(float dur, float volume, bool independentUpdate) {
    FinishCrossFade();
    for (int slot = 0; slot < std::ssize(audios); ++slot) {
        // The callback holds the source, not the slot number, since a cross fade may swap the
        // slots before this fade ends.
        const Tween fade = Refade(slot, volume, dur).OnComplete([&source = Source(slot)] { source.Stop(); });
        if (independentUpdate) fade.SetUnscaled();
    }
}

void SoundManager::FadeMelody(float dur, float volume) {
    if (!onMusic) return;
    FinishCrossFade();
    for (const int slot : {MELODY, MELODY2}) Refade(slot, volume, dur);
}

void SoundManager::FadePads(float dur, float volume) {
    if (onMusic) Refade(PADS, volume, dur);
}

}  // namespace game
