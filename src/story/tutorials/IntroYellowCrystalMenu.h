/// The map's one tutorial, which holds up the progress display's crystal and says what the yellow crystals are for.
#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

class IntroYellowCrystalMenu : public Component {
public:
    static IntroYellowCrystalMenu* CreateIntro();

    /// After `delay` seconds: the tutorial and then `endCallback` or, if it has been seen before, only the callback.
    void StartIntro(std::function<void()> endCallback, float delay);

private:
    static void Play(RectTransform* crystal, std::function<void()> endCallback);
};

}  // namespace game
