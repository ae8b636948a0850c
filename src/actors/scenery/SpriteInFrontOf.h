/// Keeps a sprite or a trail one sorting step in front of another sprite, or one behind it.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SpriteInFrontOf final : public LevelSerializable {
public:
    static void Describe(Fields<SpriteInFrontOf>& fields);

    /// To be set before the first frame.
    Ref<Object> TargetObject;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    bool _isBehind = false;
    bool _isTrailRenderer = false;

    Ref<SpriteRenderer> _targetSpriteRenderer;
    Ref<Renderer> _selfRenderer;  ///< The trail or the sprite.
};

}  // namespace game
