/// Slides against the main camera's rise and fall, so that it seems to be nearer.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class ParallaxEffect : public Component {
public:
    static void Describe(Fields<ParallaxEffect>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    float _effectStrength = 0.1f;  ///< Its share of the camera's movement. Below 0 it seems further away.
    Vec3 _previousCameraPosition{0.f};
    Ref<Camera> _mainCamera;
};

}  // namespace game
