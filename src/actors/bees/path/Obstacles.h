/// How the pen meets the edges that a path may not cross.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace game::Obstacles {

/// The name of the first obstacle on the straight line, or none when the way is clear.
std::optional<std::string> FindBetween(Vec2 from, Vec2 to);

/// Where one straight step of the pen ends: at `to`, or `clearance` off the edge that is in the way.
/// None when that place cannot be reached in a straight line either.
std::optional<Vec2> Step(Vec2 from, Vec2 to, float clearance);

/// The corners of the pen's way towards `target`: straight there if it can, else along the edges in between for as
/// long as that brings it nearer. Every leg is clear. Empty when the pen is already as near as it can get, so leaning
/// on a wall costs no path.
std::vector<Vec2> Glide(Vec2 from, Vec2 target, float clearance);

}  // namespace game::Obstacles
