/*
 * Keeps each switch in four places at once: the flag, the SoundManager volume, the saved
 * preference and the button's sprite. OnStart goes through the same setters as the buttons, so a
 * start also writes the preferences back.
 */
#include "ui/menus/MusicSFXScript.h"

#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "ui/UiSound.h"

namespace game {

REGISTER_COMPONENT(MusicSFXScript);

void MusicSFXScript::Describe(Fields<MusicSFXScript>& fields) {
    fields.Add("musicImage", &MusicSFXScript::musicImage)
        .Add("soundImage", &MusicSFXScript::soundImage)
        .Add("musicOnSprite", &MusicSFXScript::musicOnSprite)
        .Add("musicOffSprite", &MusicSFXScript::musicOffSprite)
        .Add("soundOnSprite", &MusicSFXScript::soundOnSprite)
        .Add("soundOffSprite", &MusicSFXScript::soundOffSprite)
        .Action("OnClickMusicButton", &MusicSFXScript::OnClickMusicButton)
        .Action("OnClickSoundButton", &MusicSFXScript::OnClickSoundButton);
}

void MusicSFXScript::OnStart() {
    // A missing preference reads as 1, which means on. Any volume above zero counts as on and is
    // stored as 1, so a saved 0.4 becomes 1.
    SetMusicOn(PPrefWrapper::GetFloat(PlayerPrefString::MUSICVOL, 1.f) > 0.f);
    SetSoundOn(PPrefWrapper::GetFloat(PlayerPrefString::SOUNDVOL, 1.f) > 0.f);
}

void MusicSFXScript::SetMusicOn(bool on) {
    musicOn = on;
    SoundManager::Instance()->MusicVolume(on ? 1.f : 0.f);
    PPrefWrapper::SetFloat(PlayerPrefString::MUSICVOL, on ? 1.f : 0.f);
    musicImage->SetSprite(on ? musicOnSprite : musicOffSprite);
}

void MusicSFXScript::SetSoundOn(bool on) {
    soundOn = on;
    // Requested before the volume changes, so switching off still asks for the click at the old
    // volume.
    PlayUiSound(SoundManager::SOUND_UI_NEXT2);
    SoundManager::Instance()->SoundVolume(on ? 1.f : 0.f);
    PPrefWrapper::SetFloat(PlayerPrefString::SOUNDVOL, on ? 1.f : 0.f);
    soundImage->SetSprite(on ? soundOnSprite : soundOffSprite);
}

}  // namespace game
