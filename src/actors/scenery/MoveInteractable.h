/// Scenery that hops aside and comes back.
#pragma once

#include "actors/scenery/LevelInteractable.h"
#include "engine/tween/Tween.h"

namespace game {

class MoveInteractable final : public LevelInteractable {
public:
    static void Describe(Fields<MoveInteractable>& fields);

private:
    void TriggerUniversal(Vec3 triggerPosition) override;

    Ref<Transform> _moveTarget;
    Vec3 _moveOffset{0.f};      ///< World units.
    float _moveTime = 0.25f;    ///< Seconds out.
    float _returnTime = 0.25f;  ///< Seconds back.
    Ease _ease = Ease::OutQuad;

    Tween _move;
};

}  // namespace game
