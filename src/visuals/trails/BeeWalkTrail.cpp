/*
 * Turns the object towards its movement since the last update, and keeps the particles' start
 * colour for ResetColour.
 */
#include "visuals/trails/BeeWalkTrail.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(BeeWalkTrail);

void BeeWalkTrail::OnStart() {
    _origTrailColour = TrailParticle()->StartColor;
    _previousPosition = GetTransform()->Position2D();
}

void BeeWalkTrail::OnUpdate() {
    const Vec2 position = GetTransform()->Position2D();
    const Vec2 heading = Normalized(position - std::exchange(_previousPosition, position));
    // Up is 0 and left is positive: a heading of (1, 0) gives -90, and (-1, 0) gives 90.
    _angle = glm::degrees(std::atan2(-heading.x, heading.y));
    GetTransform()->SetAngle(_angle);
}

}  // namespace game
