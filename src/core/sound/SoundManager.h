/// The one sound service: effects by id, a stage's music as two layers of randomly chained clips, and the mixer.
#pragma once

#include "core/Prelude.h"
#include "core/sound/SoundIds.h"
#include "engine/audio/AudioSource.h"

namespace game {

class SoundManager : public Component, public SoundIds {
public:
    /// One row of the table "sounds".
    struct Sound {
        int soundId = 0;
        std::string soundName;
        AudioClipPtr soundClip;  ///< Null when there is no such clip.
        double volume = 1.0;
    };

    /// A stage's music. Any melody fits over any pad, from any point.
    struct stageSoundList {
        static void Describe(Fields<stageSoundList>& fields);

        std::vector<AudioClipPtr> melodyList;
        std::vector<AudioClipPtr> padsList;
    };

    /// The slots of `audios`.
    static constexpr int SFX = 0, MELODY = 1, PADS = 2, EXTRA = 3, MELODY2 = 4;
    static constexpr char SOUNDPATH[] = "Sounds/";
    static constexpr char SOUNDINFOPATH[] = "sounds";
    static constexpr float kDefaultCrossFade = 3.5f;  ///< Seconds.

    static void Describe(Fields<SoundManager>& fields);

    /// Made from its template on first use, and kept across scenes.
    static SoundManager* Instance();
    static bool Exists() { return _instance; }

    /// A stored volume ratio ("MUSICVOL", "SOUNDVOL") from 0 to 1. Absent, or something no toggle writes, is full.
    static float StoredVolume(std::string_view key);

    /// The rows that can be read. An id is a position in this list, whatever the row's id cell says.
    static std::vector<Sound> ParseSoundTable(std::string_view text);

    std::vector<Ref<AudioSource>> audios;
    std::vector<Sound> soundList;
    stageSoundList stageSounds;
    float chanceToPad = 0.75f;  ///< That a chosen pad is played; otherwise the layer rests for its length.

    /// The next level is entered from the map, and its music fades in more slowly.
    static inline bool FromStageSelection = false;
    void InitLevelSelectionToLoadingLevel() { FromStageSelection = true; }
    void DeInitLevelSelectionToLoadingLevel() { FromStageSelection = false; }

    // Effects.

    void PlayAudioById(int id, bool loop = false);
    /// Does nothing while the sound that it last played is this one, and still sounds.
    void PlayAudioOnceById(int id);
    void PlayExtraLayerAudioById(int id);
    AudioClipPtr GetAudioById(int id) const;
    /// Each call plays the next note up the scale; the top one repeats.
    void PlayCrystalBrushedSFX();
    void ResetBrushSFXIndex() { crystalBrushedIndex = 0; }
    void PlayEnemyHitSFX();
    void PlayCrystalCollectSFX(int type);
    void ResetRuntimeFXIndex() { crystalCollectIndex = enemyHitIndex = 0; }

    // Stage music.

    /// Starts both layers, the pads at volume `vol`, and chains clips until `DeInitStage`.
    void InitStage(std::vector<AudioClipPtr> melodyList, std::vector<AudioClipPtr> padsList, float vol, bool fade,
                   float fadeDur);
    /// The clips under way play out, and nothing follows them.
    void DeInitStage();
    void Init(bool fade, float fadeDur);
    void PlayNextMelody(bool fade, float fadeDur);
    void PlayNextPads(bool fade);
    void CrossFade(const AudioClipPtr& clip, float volume, float duration, bool independentUpdate);
    Routine DelayPlayMelody(float delay);
    Routine DelayPlayPads(float delay);

    /// In seconds.
    float GetPlaybackTime(int source) const { return audios.at(source)->GetTime(); }
    /// In samples.
    int GetMelodyTime() const;
    void SetMelodyTime(int timeSamples);
    /// The first idle source, or a new one; set to loop for music.
    AudioSource* GetFreeAudioSource(bool bIsSFX);

    // Fades. Each replaces the running fades of its sources; `independentUpdate` ignores the time scale.

    void FadeIn(float dur);
    /// These two stop every source when the fade ends.
    void FadeOut(float dur, bool independentUpdate = false) { FadeAll(dur, 0.f, independentUpdate); }
    void FadeAll(float dur, float volume, bool independentUpdate = false);
    void FadeMelody(float dur, float volume);
    void FadeOutMelody(float dur) { FadeMelody(dur, 0.f); }
    void FadePads(float dur, float volume);
    void FadeOutPads(float dur) { FadePads(dur, 0.f); }
    void FadeInPads(float dur) { FadePads(dur, kFullVolume); }

    // The mixer. Ratios go from 0 to 1.

    /// What the settings toggles use: a ratio of 0 is off.
    float MusicVolume() const { return musicVolume; }
    void MusicVolume(float ratio);
    float SoundVolume() const { return soundVolume; }
    void SoundVolume(float ratio);
    bool OnMusic() const { return onMusic; }
    bool OnSound() const { return onSound; }
    /// These two move only the mixer's fader.
    void SetMusicVolume(float ratio);
    void SetSoundVolume(float ratio);
    float GetBaseMusicVolume() const { return kFullVolume; }
    float GetBaseSfxVolume() const { return kFullVolume; }

    /// Muffles the music, as under a menu, and clears it again.
    void FadeInLowpass();
    void FadeOutLowpass();

    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override { _isPaused = paused; }

private:
    static constexpr float kFullVolume = 0.8f;

    void ReadSoundTable();
    void SetUpMixer();
    /// Null when the id has no clip.
    const Sound* FindSound(int id) const;
    const Sound* FindSoundOrLog(int id) const;
    void PlayNextOf(std::span<const int> ids, int& index);

    AudioSource& Source(int slot) const { return *audios.at(slot); }
    Tween Refade(int slot, float volume, float duration);
    void FadeLowpass(float cutoff);
    void FinishCrossFade();
    Routine RestPads(float length);

    static inline Ref<SoundManager> _instance;

    bool onMusic = true, onSound = true;
    float musicVolume = 100.f, soundVolume = 100.f;
    int crystalBrushedIndex = 0, enemyHitIndex = 0, crystalCollectIndex = 0;

    bool _isPaused = false;
    bool _stageInitialized = false;
    bool _waitingForNextPad = false;
    bool _isCrossFading = false;
    double _onceSoundEndsAt = 0.0;  ///< On the audio clock.
    RoutineHandle _padRest;
    Tween _lowpassFade;
};

}  // namespace game
