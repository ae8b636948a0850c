/// Questions about the enabled colliders, answered for where they are at this moment.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine::Physics {

struct Hit {
    Collider* collider = nullptr;
    Vec2 point{0.f};
    Vec2 normal{0.f};  ///< Of length 1, facing the side that the line came from.
};

/// The first collider edge that the line crosses, from either side. A line of no length crosses nothing.
std::optional<Hit> LineCast(Vec2 from, Vec2 to, LayerMask layers = {});

/// The colliders that cover a point, in the order they were enabled.
std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers = {});

}  // namespace engine::Physics
