/// The two buttons that switch music and sound effects on and off, and remember the choice.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class MusicSFXScript : public Component {
public:
    static void Describe(Fields<MusicSFXScript>& fields);

    void OnClickMusicButton() { SetMusicOn(!musicOn); }
    void OnClickSoundButton() { SetSoundOn(!soundOn); }

    bool MusicOn() const { return musicOn; }
    void SetMusicOn(bool on);
    bool SoundOn() const { return soundOn; }
    void SetSoundOn(bool on);

private:
    void OnStart() override;

    bool soundOn = true, musicOn = true;
    Ref<Image> musicImage, soundImage;
    SpritePtr musicOnSprite, musicOffSprite, soundOnSprite, soundOffSprite;
};

}  // namespace game
