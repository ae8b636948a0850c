/// A burst of screen static. See "Prefabs/Effects/StaticSwitch".
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "visuals/overlays/GenericEffect.h"

namespace game {

/// Nothing shows through it from 1.2 to 1.34 seconds after `Activate`.
class StaticSwitchEffect : public GenericEffect {
public:
    static void Describe(Fields<StaticSwitchEffect>& fields);

    Sequence Activate() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CoverView(const Camera& camera);

    TexturePtr _screenTexture, _screenTextureWide;
    Ref<Camera> _sceneCamera;  ///< Films the scene for the static to tear up, but only while that shows.
    Ref<SpriteRenderer> _renderer;
};

}  // namespace game
