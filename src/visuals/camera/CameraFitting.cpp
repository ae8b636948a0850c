/*
 * Three components that work apart from one another and share no state. One cuts its camera's
 * viewport to a fixed shape, once, at start. One moves and scales a backdrop in every late update,
 * and one sets its camera's view size and render target when play begins.
 */
#include "visuals/camera/CameraFitting.h"

#include "core/tools/GeneralTools.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/window/Screen.h"

namespace game {

REGISTER_COMPONENT(CameraScaling);

void CameraScaling::Describe(Fields<CameraScaling>& fields) {
    fields.Add("width", &CameraScaling::width).Add("height", &CameraScaling::height);
}

void CameraScaling::OnStart() {
    // For 10 by 16 the wanted aspect is 0.625. A screen of 1.25 gives an excess of 2, so the view
    // takes half the width; one of 0.5 gives 0.8, and the view takes that share of the height.
    const float excess = Screen::Aspect() / (width / height);
    const Vec2 share = excess < 1.f ? Vec2(1.f, excess) : Vec2(1.f / excess, 1.f);
    if (Camera* camera = Get<Camera>()) camera->Viewport = Rect::FromCentre(Vec2(0.5f), share);
}

REGISTER_COMPONENT(SpriteExpandToCamera);

void SpriteExpandToCamera::Describe(Fields<SpriteExpandToCamera>& fields) {
    fields.Add("_distanceThreshold", &SpriteExpandToCamera::_distanceThreshold);
}

void SpriteExpandToCamera::OnCreate() {
    _startPosition = GetTransform()->Position();
    _startScale = GetTransform()->LocalScale();
}

void SpriteExpandToCamera::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 eye = camera->GetTransform()->Position2D();
    // The distance is taken from the starting place, since the present one follows the camera and
    // would stay near for good.
    const bool near = glm::distance(eye, Vec2(_startPosition)) < _distanceThreshold;
    // An orthographic size of 20 gives a scale of 3, unless the starting scale is larger.
    const float covering = std::max(_startScale.x, camera->OrthographicSize / 10.f + 1.f);
    GetTransform()->SetPosition(near ? WithZ(eye, 1.f) : _startPosition);
    GetTransform()->SetLocalScale(near ? Vec3(covering) : _startScale);
}

REGISTER_COMPONENT(SetTargetRenderTexture, LevelSerializable);

void SetTargetRenderTexture::Describe(Fields<SetTargetRenderTexture>& fields) {
    fields.Add("_wideScreenTexture", &SetTargetRenderTexture::_wideScreenTexture)
        .Add("_nonWidescreenTexture", &SetTargetRenderTexture::_nonWidescreenTexture);
}

void SetTargetRenderTexture::BeginPlay() {
    Camera* camera = Get<Camera>();
    if (!camera) return;
    // Play begins again with each level of a sequence, and the view must not grow each time.
    if (!std::exchange(_widened, true))
        camera->OrthographicSize = GeneralTools::CalcOrthosize(camera->OrthographicSize);
    camera->TargetTexture = GeneralTools::IsWidescreen() ? _wideScreenTexture : _nonWidescreenTexture;
}

}  // namespace game
