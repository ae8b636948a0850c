/// Scenery that wobbles to one side, to the other, and back upright.
#pragma once

#include "actors/scenery/LevelInteractable.h"
#include "engine/tween/Tween.h"

namespace game {

class RotateInteractable final : public LevelInteractable {
public:
    static void Describe(Fields<RotateInteractable>& fields);

private:
    void TriggerUniversal(Vec3 triggerPosition) override;

    Ref<Transform> _target;
    float _angle = 0.f;      ///< Degrees to each side.
    float _moveTime = 0.5f;  ///< Seconds in all.
    Ease _ease = Ease::OutQuad;

    Tween _wobble;
};

}  // namespace game
