/// Between the screen and the world: conversions, hit tests, and lighting up what the pointer has found.
/// Screen positions are pixels from the bottom left.
#pragma once

#include "core/Prelude.h"

namespace engine {
class Camera;
class Collider;
class Object;
}  // namespace engine

namespace game::Utility {

/// With z at 0.
Vec3 ScreenTo2DWorldPoint(const Camera* camera, Vec2 screenPosition);
Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPosition);
/// From fractions of the screen, clamped to 0..1, through the main camera.
Vec3 ScreenNormCoordsToWorldPos(float x, float y);

/// Whether `target` covers the world point under the screen position.
bool TouchHitCollider2D(const Camera* camera, Vec2 screenPosition, const Collider* target);
/// Whether the ray from the main camera through that world point meets `target`, at whatever depth it lies.
bool TouchHitCollider(Vec2 screenPosition, const Collider* target);

/// Tell the highlightable components of the object itself.
void ActivateHighlight(const Object* object);
void DeactivateHighlight(const Object* object);

/// Start and stop the pulse of the object's child "Glow".
void ActivateGlow(const Object* object);
void DeActivateGlow(const Object* object);

}  // namespace game::Utility
