/// Stretches a sprite over a camera's view.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace ViewFitting {

/// The local scale at which the sprite, as a child of the camera, just covers a view of the screen's shape.
/// `turned` is for a sprite that lies on its side.
Vec3 CoveringScale(const SpriteRenderer& renderer, const Camera& camera, bool turned = false);

/// Centres the object on the camera, keeping its depth, and makes it the camera's child.
void Attach(Object& object, const Camera& camera);

}  // namespace ViewFitting

}  // namespace game
