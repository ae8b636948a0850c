/// What the things that stand in a level have in common: knowing a bee, and taking their place in depth.
#pragma once

#include "core/Prelude.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game::ActorTools {

/// Goes by the tag alone.
bool IsBee(const Collider& collider);

/// The sorting order of something that stands at that height in the world: the lower, the further in front.
int DepthOrder(const Camera* camera, float worldY);

}  // namespace game::ActorTools
