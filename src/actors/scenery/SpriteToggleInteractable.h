/// Scenery with a part that a touch hides and the next shows again, such as the flame of a lamp.
#pragma once

#include "actors/scenery/LevelInteractable.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteToggleInteractable final : public LevelInteractable {
public:
    static void Describe(Fields<SpriteToggleInteractable>& fields);

private:
    void TriggerUniversal(Vec3 triggerPosition) override;

    Ref<SpriteRenderer> _spriteTarget;
    bool _fade = false;
    float _fadeDuration = 0.5f;  ///< Seconds.
    Ease _fadeEase = Ease::OutQuad;
    float _hiddenAlpha = 0.f;

    Tween _fading;
};

}  // namespace game
