/*
 * Plays fixed entries of the crystal sounds through actions that can be called by name.
 */
#include "levelselect/title/LogoSoundsScript.h"

#include "engine/scene/Fields.h"
#include "ui/UiSound.h"

namespace game {

REGISTER_COMPONENT(LogoSoundsScript);

void LogoSoundsScript::Describe(Fields<LogoSoundsScript>& fields) {
    fields.Action("PlayFirstSound", &LogoSoundsScript::PlayFirstSound)
        .Action("PlaySecondSound", &LogoSoundsScript::PlaySecondSound)
        .Action("PlayThirdSound", &LogoSoundsScript::PlayThirdSound);
}

// The lookup is bounds-checked. The highest index used by the class is 8, so the list needs at
// least nine sounds.
void LogoSoundsScript::Chime(int note) {
    PlayUiSound(SoundManager::crystalBrushedSFXs.at(note));
}

}  // namespace game
