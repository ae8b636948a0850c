/// Three rising chimes, for the logo's animation to call as its letters land.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class LogoSoundsScript : public Component {
public:
    static void Describe(Fields<LogoSoundsScript>& fields);

    void PlayFirstSound() { Chime(5); }
    void PlaySecondSound() { Chime(6); }
    void PlayThirdSound() { Chime(8); }

private:
    static void Chime(int note);
};

}  // namespace game
