/// The bubble that shows a bee's shield.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BeeShield {
public:
    /// Makes the bubble, hidden, on the bee's sprite.
    void Create(Object* beeSprite, bool blue);

    /// Cuts short a burst that is under way.
    void SetShown(bool shown);
    /// Shows it with its opening animation.
    void Raise();
    /// Bursts it, and hides it `seconds` later unless it has been raised again.
    void Burst(float seconds);
    void SetSortingOrder(int order);

private:
    Ref<Object> _bubble;
    Ref<SpriteRenderer> _renderer;
};

}  // namespace game
