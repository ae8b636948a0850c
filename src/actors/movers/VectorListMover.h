/// Walks its object along a list of closely spaced points, and reports the end.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class VectorListMover : public Component {
public:
    static void Describe(Fields<VectorListMover>& fields);

    float Speed = 0.f;  ///< World units a second.
    bool IsMoving = false;
    Event<> OnReachedEnd;

    void SetWaypoints(std::vector<Vec3> newWaypoints);
    /// A point a little way ahead, to face.
    Vec3 Heading() const;

private:
    void OnUpdate() override;
    void Finish();

    std::vector<Vec3> _waypoints;
    size_t _destIndex = 0;
};

}  // namespace game
