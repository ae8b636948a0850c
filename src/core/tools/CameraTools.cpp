/*
 * Computes world rectangles from a camera's orthographic size and from an element's corners.
 */
#include "core/tools/CameraTools.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screen.h"

namespace game::CameraTools {

Rect OrthographicBounds(const Camera* camera) {
    // OrthographicSize is half the height: 5 on a 16:9 screen gives about 17.8 by 10.
    const Vec2 size = Vec2(Screen::Aspect(), 1.f) * 2.f * camera->OrthographicSize;
    return Rect::FromCentre(camera->GetTransform()->Position2D(), size);
}

Rect GetScreenCoordinates(const RectTransform* element) {
    const auto corners = element->WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2])};
}

}  // namespace game::CameraTools
