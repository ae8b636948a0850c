#include "actors/bees/pen/DrawingRecorder.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DrawingRecorder);

void DrawingRecorder::Describe([[maybe_unused]] Fields<DrawingRecorder>& fields) {
    // PENDING(WaypointNode): fields.Add("_firstWaypoint", &DrawingRecorder::_firstWaypoint);
}

}  // namespace game
