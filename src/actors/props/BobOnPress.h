/// A sliced sprite that stretches upwards and springs back when it is pressed.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Handlers.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BobOnPress : public LevelSerializable, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override;

private:
    void OnCreate() override;

    Ref<SpriteRenderer> _renderer;
    float _originalSizeY = 0.f;
    Tween _seq;
};

}  // namespace game
