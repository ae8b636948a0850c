/// A plain veil for the end of a level.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace game {

class EndFaderCanvasScript : public Component {
public:
    static void Describe(Fields<EndFaderCanvasScript>& fields);

    Tween Fade(float alpha, float duration);

private:
    void OnStart() override;

    Ref<Image> _fadeBackground;
};

}  // namespace game
