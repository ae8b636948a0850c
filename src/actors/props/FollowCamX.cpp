/*
 * Copies the main camera's x in the late update; without a camera the object stays where it is.
 */
#include "actors/props/FollowCamX.h"

#include "core/tools/TransformTools.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(FollowCamX);

void FollowCamX::OnStart() {
    _camera = Camera::Main();
}

void FollowCamX::OnLateUpdate() {
    if (_camera) TransformTools::X(GetTransform(), _camera->GetTransform()->Position().x);
}

}  // namespace game
