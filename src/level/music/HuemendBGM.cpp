#include "level/music/HuemendBGM.h"

#include "core/prefs/PlayerPrefString.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float kFadeFromMap = 5.f;  // Seconds.

}  // namespace

REGISTER_COMPONENT(HuemendBGM, LevelSerializable);

void HuemendBGM::Describe(Fields<HuemendBGM>& fields) {
    fields.Add("soundList", &HuemendBGM::soundList)
        .Add("playOnStart", &HuemendBGM::playOnStart)
        .Add("playInMenu", &HuemendBGM::playInMenu)
        .Add("bgmVol", &HuemendBGM::bgmVol);
}

void HuemendBGM::OnStart() {
    if (playInMenu) StartBGM(true, SoundManager::kDefaultCrossFade);
}

void HuemendBGM::BeginPlay() {
    LevelSerializable::BeginPlay();
    if (!playOnStart) return;
    Log::Info("[HBGM] BeginPlay");
    const bool isFromMap = std::exchange(SoundManager::FromStageSelection, false);
    StartBGM(true, isFromMap ? kFadeFromMap : SoundManager::kDefaultCrossFade);
}

void HuemendBGM::StartBGM(bool fade, float fadeDur) {
    // The product is not kept: music switched off for one start must not silence the pads of every later one.
    const float padVolume = bgmVol * SoundManager::StoredVolume(PlayerPrefString::MUSICVOL);
    SoundManager::Instance()->InitStage(soundList.melodyList, soundList.padsList, padVolume, fade, fadeDur);
}

}  // namespace game
