/// Drifts down from where it starts and up again, at an even pace.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class MoveUpAndDownScript : public Component {
public:
    static void Describe(Fields<MoveUpAndDownScript>& fields);

    float distToMove = 4.f;
    float speed = 0.2f;  ///< World units a second.

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 target{0.f}, origPosition{0.f};
    bool isMovingToTarget = true;
};

}  // namespace game
