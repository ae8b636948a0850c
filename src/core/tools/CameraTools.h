/// Where a camera's view and an interface element lie in the world.
#pragma once

#include "core/Prelude.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game::CameraTools {

/// What the camera would show if it filled the screen.
Rect OrthographicBounds(const Camera* camera);

/// From the element's bottom left corner in the world to its top right one.
Rect GetScreenCoordinates(const RectTransform* element);

}  // namespace game::CameraTools
