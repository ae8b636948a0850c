/// Scenery that squashes and springs back.
#pragma once

#include "actors/scenery/LevelInteractable.h"
#include "engine/tween/Tween.h"

namespace game {

class BounceScaleInteractable final : public LevelInteractable {
public:
    static void Describe(Fields<BounceScaleInteractable>& fields);

private:
    void TriggerUniversal(Vec3 triggerPosition) override;

    Ref<Transform> _target;
    Vec3 _scale{0.f};          ///< How far the first swing changes the scale.
    float _bounceTime = 0.5f;  ///< Seconds.
    float _elasticity = 1.f;
    int _vibrato = 10;  ///< Swings a second.
    Ease _ease = Ease::OutQuad;

    Tween _bounce;
};

}  // namespace game
