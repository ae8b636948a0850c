/// Holds the first node of a recorded route for a scene. It does nothing itself.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class WaypointNode;

class DrawingRecorder : public Component {
public:
    static constexpr char _saveFile[] = "drawing_save.txt";

    static void Describe(Fields<DrawingRecorder>& fields);

    WaypointNode* FirstWaypoint() const { return _firstWaypoint; }

private:
    Ref<WaypointNode> _firstWaypoint;
};

}  // namespace game
