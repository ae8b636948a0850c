/// Debugging marks that show over the world for one frame.
#pragma once

#include "core/Prelude.h"

namespace game::Drawing {

/// A thin line for a width above 0 and up to 1; for any other, a square of that size halfway between the points.
void DrawLine(Vec3 p1, Vec3 p2, float width);

}  // namespace game::Drawing
