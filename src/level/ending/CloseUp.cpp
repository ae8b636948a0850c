/*
 * Eases the main camera over this object while narrowing its view, both over the same time.
 */
#include "level/ending/CloseUp.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(CloseUp);

void CloseUp::Describe(Fields<CloseUp>& fields) {
    fields.Add("_zoom", &CloseUp::_zoom).Add("_duration", &CloseUp::_duration).Action("Begin", &CloseUp::Begin);
}

void CloseUp::Begin() {
    Camera* camera = Camera::Main();
    // Keeps the camera's own depth, so it moves only sideways and up or down.
    const Vec3 over = WithZ(GetTransform()->Position2D(), camera->GetTransform()->Position().z);
    Tweens::Move(camera->GetTransform(), over, _duration).SetEase(Ease::InOutSine);
    // A size of 10 with a zoom of 2 ends at 5.
    Tweens::To(camera, camera->OrthographicSize, camera->OrthographicSize / _zoom, _duration).SetEase(Ease::InOutSine);
}

}  // namespace game
