/// The camera moves that the menus share. All act on the main camera.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace game::MenuCamera {

// Orthographic sizes.
inline constexpr float kInsideDoor = 3.f;
inline constexpr float kPage = 20.f;
inline constexpr float kWholeCircle = 110.f;

/// Throws when the scene has no main camera.
Camera& Get();
Vec2 Position();
void JumpTo(const Transform* point);
Tween MoveTo(Vec2 point, float duration);
Tween ZoomTo(float orthographicSize, float duration);

/// The index of the point nearest to `position`, the first of equals; -1 when there are none.
int ClosestOf(const std::vector<Ref<Transform>>& points, Vec3 position);

}  // namespace game::MenuCamera
