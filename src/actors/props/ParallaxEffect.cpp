/*
 * Each frame shifts the object vertically by a share of the camera's movement since the last one;
 * sideways movement has no effect.
 */
#include "actors/props/ParallaxEffect.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(ParallaxEffect);

void ParallaxEffect::Describe(Fields<ParallaxEffect>& fields) {
    fields.Add("_effectStrength", &ParallaxEffect::_effectStrength);
}

void ParallaxEffect::OnStart() {
    _mainCamera = Camera::Main();
    if (_mainCamera) _previousCameraPosition = _mainCamera->GetTransform()->Position();
}

void ParallaxEffect::OnUpdate() {
    if (!_mainCamera) return;
    const Vec3 now = _mainCamera->GetTransform()->Position();
    // At strength 0.1, a camera that rises 2 units pushes the object down by 0.2.
    GetTransform()->Translate(Vec2(0.f, _effectStrength * (_previousCameraPosition.y - now.y)));
    _previousCameraPosition = now;
}

}  // namespace game
