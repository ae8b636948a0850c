/// Keeps level with the main camera from side to side.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class FollowCamX : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Camera> _camera;
};

}  // namespace game
