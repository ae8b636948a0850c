/// Hands a scene's melodies and pads to the sound service: when the level starts or, in a menu, at once.
#pragma once

#include "core/sound/SoundManager.h"
#include "level/objects/LevelSerializable.h"

namespace game {

class HuemendBGM : public LevelSerializable {
public:
    static void Describe(Fields<HuemendBGM>& fields);

    SoundManager::stageSoundList soundList;
    bool playOnStart = true;  ///< When the level starts.
    bool playInMenu = false;  ///< At the first frame.
    float bgmVol = 0.8f;      ///< Of the pads.

    void StartBGM(bool fade, float fadeDur);

    void BeginPlay() override;
    void OnStart() override;
};

}  // namespace game
