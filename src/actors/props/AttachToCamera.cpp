/*
 * Makes the canvas draw through the main camera once play begins; an object without a canvas is
 * left alone.
 */
#include "actors/props/AttachToCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace game {

REGISTER_COMPONENT(AttachToCamera, LevelSerializable);

void AttachToCamera::BeginPlay() {
    auto* canvas = Get<Canvas>();
    if (!canvas) return;
    canvas->SetCamera(Camera::Main());
    canvas->Mode = RenderMode::Camera;
}

}  // namespace game
