// Creation, effects and the mixer. The stage music and the fades are in SoundManagerMusic.cpp.
#include "core/sound/SoundManager.h"

#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "core/tools/TextTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// SetUpMixer exposes the mixer's parameters under these names, and the volume setters and the
// lowpass fade address them by the same strings.
constexpr char kMusicVolume[] = "MusicVolume";
constexpr char kSfxVolume[] = "SfxVolume";
constexpr char kLowpass[] = "Lowpass";

constexpr float kMuffledCutoff = 900.f;  // Hertz.
constexpr float kClearCutoff = 5000.f;   // Hertz.
constexpr float kLowpassFade = 0.5f;     // Seconds.
constexpr float kSwitchOnFade = 0.3f;    // Seconds.

// The ratio moves the fader evenly in decibels, not in amplitude: 1 gives 0, 0.5 gives half of
// kSilence and 0 gives kSilence. The clamp keeps a ratio above 1 from raising the level past 0.
float FaderDecibels(float ratio) {
    return AudioMixer::kSilence * (1.f - Clamp01(ratio));
}

/// The stored ratio. The first run stores full volume, and so does one that finds something no toggle writes.
float ReadVolumePreference(std::string_view key) {
    const float ratio = SoundManager::StoredVolume(key);
    // StoredVolume answers 1 for an absent key as well as for NaN or a value that is too large, so
    // this line replaces all of those with a plain 1. A stored 0 or 0.5 is left as it is.
    if (ratio == 1.f) PPrefWrapper::SetFloat(key, ratio);
    return ratio;
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

float SoundManager::StoredVolume(std::string_view key) {
    // The preference's own default: any value from 2 up stands for absent.
    constexpr float kAbsent = 2.f;
    const float ratio = PPrefWrapper::GetFloat(key, kAbsent);
    // NaN compares false with everything, so it needs its own test. A read of 2 gives 1, 1.5 is
    // clamped to 1, -0.3 to 0, and 0.4 stays.
    return std::isnan(ratio) || ratio >= kAbsent ? 1.f : Clamp01(ratio);
}

void SoundManager::Describe(Fields<SoundManager>& fields) {
    fields.Add("audios", &SoundManager::audios).Add("chanceToPad", &SoundManager::chanceToPad);
}

void SoundManager::stageSoundList::Describe(Fields<stageSoundList>& fields) {
    fields.Add("melodyList", &stageSoundList::melodyList).Add("padsList", &stageSoundList::padsList);
}

SoundManager* SoundManager::Instance() {
    if (!_instance) _instance = Instantiate(Template{"Prefabs/Managers/SoundManager"})->Get<SoundManager>();
    return _instance;
}

void SoundManager::OnCreate() {
    // A second manager leaves before it touches _instance, the sound table or the mixer, so the
    // first one keeps its state. The comparison with `this` keeps a manager that is already
    // recorded from being taken for a duplicate.
    if (_instance && _instance != this) {
        Log::Info("More than one SoundManager!");
        GetObject()->Destroy();
        return;
    }
    _instance = this;
    Scenes::KeepAcrossLoads(GetObject());
    ReadSoundTable();
    SetUpMixer();
    Log::Info("{}", Resources::ProjectFolder().string());
}

void SoundManager::ReadSoundTable() {
    // If the table can't be read, soundList stays as it was, which at creation is empty: lookups
    // by id then find nothing and no effect plays.
    if (const auto text = Resources::ReadText(SOUNDINFOPATH)) {
        soundList = ParseSoundTable(*text);
    } else {
        Log::Error("Unable to load sounds.csv.");
    }
}

std::vector<SoundManager::Sound> SoundManager::ParseSoundTable(std::string_view text) {
    std::vector<Sound> sounds;
    const std::vector<std::string> lines = TextTools::Split(text, "\n");
    // Starts at 1 to pass over the heading row, so id 0 is the first row of data that can be read.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = TextTools::Split(lines[line], ",");
        if (cells.size() < 3) continue;
        const auto id = TextTools::ParseInt(cells[0]);
        const auto volume = TextTools::ParseFloat(cells[2]);
        // A row that fails to parse takes no place: if the second data row is unreadable, the
        // third lands at index 1. A row whose clip is missing is still added with a null clip, and
        // so keeps the ids after it in position.
        if (id && volume) sounds.push_back({*id, cells[1], AudioClip::Load(SOUNDPATH + cells[1]), *volume});
    }
    return sounds;
}

// Tests the range before indexing and treats a row without a clip as absent, so callers can use
// soundClip without testing it again. The pointer leads into soundList and must not be kept across
// a change of that list.
const SoundManager::Sound* SoundManager::FindSound(int id) const {
    return id >= 0 && id < std::ssize(soundList) && soundList[id].soundClip ? &soundList[id] : nullptr;
}

const SoundManager::Sound* SoundManager::FindSoundOrLog(int id) const {
    const Sound* sound = FindSound(id);
    if (!sound) Log::Warning("SOUND ID {} IS NULL.", id);
    return sound;
}

AudioClipPtr SoundManager::GetAudioById(int id) const {
    const Sound* sound = FindSoundOrLog(id);
    return sound ? sound->soundClip : nullptr;
}

void SoundManager::PlayAudioById(int id, bool loop) {
    const Sound* sound = FindSoundOrLog(id);
    // The lookup comes before the switch, so an unknown id is logged even while effects are off.
    if (!sound || !onSound) return;

    // A loop takes over the source's own clip and ignores the table's volume, which only the
    // one-shot branch passes on.
    if (loop) {
        Source(SFX).SetClip(sound->soundClip);
        Source(SFX).SetLooping(true);
        Source(SFX).Play();
    } else {
        Source(SFX).PlayOneShot(sound->soundClip, static_cast<float>(sound->volume));
        Log::Info("[SoundManager] Playing one shot id: {}", id);
    }
}

void SoundManager::PlayAudioOnceById(int id) {
    const Sound* sound = FindSound(id);
    if (!sound) return;
    const double now = Audio::Mixer().Time();
    const AudioClipPtr& last = Source(SFX).GetClip();
    // A different sound may start at once, while the same one has to wait for its recorded end. A
    // clip of 2 seconds begun at 10 on the audio clock is refused until 12.
    if (last && last->Name() == sound->soundClip->Name() && now < _onceSoundEndsAt) return;

    // The sound itself goes out as a one-shot through PlayAudioById. Setting the clip here only
    // records which sound was last, for the comparison above.
    Source(SFX).SetClip(sound->soundClip);
    _onceSoundEndsAt = now + sound->soundClip->Length();
    PlayAudioById(id);
}

void SoundManager::PlayExtraLayerAudioById(int id) {
    const Sound* sound = FindSoundOrLog(id);
    if (!sound || !onSound) return;
    // Using EXTRA leaves the clip and the looping of SFX alone, and PlayAudioOnceById depends on
    // that clip.
    Source(EXTRA).PlayOneShot(sound->soundClip, static_cast<float>(sound->volume));
    Log::Info("[SoundManager] Playing extra one shot id: {}", id);
}

void SoundManager::PlayNextOf(std::span<const int> ids, int& index) {
    PlayAudioById(ids[index]);
    // The index stops at the last entry: eleven notes take it from 0 to 10, where it stays until
    // it is reset. It also advances while effects are off.
    if (index + 1 < std::ssize(ids)) ++index;
}

void SoundManager::PlayCrystalBrushedSFX() {
    PlayNextOf(crystalBrushedSFXs, crystalBrushedIndex);
}

void SoundManager::PlayEnemyHitSFX() {
    PlayNextOf(enemyHitSFXs, enemyHitIndex);
}

void SoundManager::PlayCrystalCollectSFX(int type) {
    PlayAudioById(crystalCollectSFXs.at(type));
}

AudioSource* SoundManager::GetFreeAudioSource(bool bIsSFX) {
    const auto idle = std::ranges::find_if(audios, [](const auto& source) { return !source->IsPlaying(); });
    AudioSource* source = idle != audios.end() ? idle->Get() : nullptr;
    if (!source) {
        // New sources go to the end, so the fixed slot numbers stay valid. As members of `audios`
        // they are also reached by FadeAll and DeInitStage.
        source = audios.emplace_back(GetObject()->Add<AudioSource>());
        source->Bus = bIsSFX ? AudioBus::Effects : AudioBus::Music;
        source->SetVolume(bIsSFX ? soundVolume : musicVolume);
    }
    source->SetLooping(!bIsSFX);
    return source;
}

void SoundManager::SetUpMixer() {
    AudioMixer& mixer = Audio::Mixer();
    // The names have to be exposed before the SetFloat calls that use them, including those made
    // inside SoundVolume and MusicVolume below.
    mixer.Expose(kMusicVolume, AudioBus::Music, AudioMixer::Parameter::Volume);
    mixer.Expose(kSfxVolume, AudioBus::Effects, AudioMixer::Parameter::Volume);
    mixer.Expose(kLowpass, AudioBus::Music, AudioMixer::Parameter::Cutoff);
    mixer.SetFloat(kLowpass, kClearCutoff);
    // Both switches start as on, so at creation a stored ratio above 0 is no change and a ratio of
    // 0 only turns the switch off. Neither case starts a fade or touches a source.
    SoundVolume(ReadVolumePreference(PlayerPrefString::SOUNDVOL));
    MusicVolume(ReadVolumePreference(PlayerPrefString::MUSICVOL));
}

// Fading in passes over whatever is switched off, so switching on has to make up for it. The game may be paused.

void SoundManager::MusicVolume(float ratio) {
    // The exchange stores the new state and returns the old one, so that only a step from off to
    // on gets past the return below: 0 to 0.6 starts the fades, 0.4 to 0.6 just moves the fader.
    const bool wasOn = std::exchange(onMusic, ratio > 0.f);
    musicVolume = ratio;
    SetMusicVolume(ratio);
    if (!onMusic || wasOn) return;
    // Refade would kill the fade whose end swaps the melody slots. Settling the swap first makes
    // MELODY the incoming source before it is faded up.
    FinishCrossFade();
    for (const int slot : {MELODY, PADS}) Refade(slot, kFullVolume, kSwitchOnFade).SetUnscaled();
}

void SoundManager::SoundVolume(float ratio) {
    const bool wasOn = std::exchange(onSound, ratio > 0.f);
    soundVolume = ratio;
    SetSoundVolume(ratio);
    if (!onSound || wasOn) return;
    for (const int slot : {SFX, EXTRA}) Refade(slot, kFullVolume, kSwitchOnFade).SetUnscaled();
}

void SoundManager::SetMusicVolume(float ratio) {
    Audio::Mixer().SetFloat(kMusicVolume, FaderDecibels(ratio));
}

void SoundManager::SetSoundVolume(float ratio) {
    Audio::Mixer().SetFloat(kSfxVolume, FaderDecibels(ratio));
}

// Fading the filter in means lowering its cutoff, here to 900 hertz; fading it out raises the
// cutoff to 5000 again.
void SoundManager::FadeInLowpass() {
    FadeLowpass(kMuffledCutoff);
}

void SoundManager::FadeOutLowpass() {
    FadeLowpass(kClearCutoff);
}

void SoundManager::FadeLowpass(float cutoff) {
    // Finishes the previous fade first, so that two tweens don't write the same parameter when a
    // menu is opened and closed within half a second.
    _lowpassFade.Complete();
    _lowpassFade = TweenUtilities::DOFadeProperty(Audio::Mixer(), kLowpass, cutoff, kLowpassFade).SetUnscaled();
}

}  // namespace game
