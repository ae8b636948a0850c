/// Makes a piece of scenery visit the places of its children in turn, and then its own, waiting before each leg.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class GenericMovementScript : public Component {
public:
    enum class Movement { STATIONARY, WAYPOINT };

    static void Describe(Fields<GenericMovementScript>& fields);

    Movement moveType = Movement::STATIONARY;
    float moveSpeed = 5.f;  ///< World units a second.
    /// Seconds to wait before heading for each waypoint. Ignored unless there is one for each.
    std::vector<float> delayB4NextPt;
    bool Move = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Vec3> _waypoints;
    size_t _dest = 0;
    float _timer = 0.f;
};

}  // namespace game
