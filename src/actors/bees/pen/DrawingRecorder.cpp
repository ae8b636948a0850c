/*
 * Registers the component and binds its waypoint reference to the key that scene data uses.
 */
#include "actors/bees/pen/DrawingRecorder.h"

#include "actors/movers/WaypointNode.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DrawingRecorder);

void DrawingRecorder::Describe(Fields<DrawingRecorder>& fields) {
    fields.Add("_firstWaypoint", &DrawingRecorder::_firstWaypoint);
}

}  // namespace game
