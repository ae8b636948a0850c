/// Scenery that turns further with every touch.
#pragma once

#include "actors/scenery/LevelInteractable.h"
#include "engine/tween/Tween.h"

namespace game {

class FlipInteractable final : public LevelInteractable {
public:
    static void Describe(Fields<FlipInteractable>& fields);

private:
    void TriggerUniversal(Vec3 triggerPosition) override;

    Ref<Transform> _flipTarget;
    Vec3 _flipAmount{0.f};   ///< Degrees about each axis.
    float _flipTime = 0.5f;  ///< Seconds.
    Ease _ease = Ease::OutQuad;

    Tween _flip;
};

}  // namespace game
