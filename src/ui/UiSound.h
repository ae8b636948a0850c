/// Plays one of the interface's sounds.
#pragma once

#include "core/sound/SoundManager.h"

namespace game {

inline void PlayUiSound(int soundId) {
    SoundManager::Instance()->PlayAudioById(soundId);
}

}  // namespace game
