/// The corner of the screen that shows which of a level's crystals have been collected.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace game {

/// Put the template "Prefabs/UI/CrystalIndicator" in a level's base scene. A second one destroys itself.
class CrystalIndicator : public Component {
public:
    static void Describe(Fields<CrystalIndicator>& fields);
    static Found<CrystalIndicator> Instance() { return FoundInstance(_instance.Get()); }

    /// At the start of a level. One without crystals gets no indicator.
    void Initialize();
    /// Back to nothing collected.
    void Reset();
    void AddNormalCrystal();
    /// Shows the distance crystal as earned.
    void FillDistanceCrystal();
    void CreateIndicatorPing();
    void Hide();

    float MaxBlancAmount = 0.f;  ///< The path-cost limit of the bee being drawn.

private:
    void OnCreate() override;
    void ShowFirstCrystal();
    void HideWithoutCrystals();

    static inline Ref<CrystalIndicator> _instance;

    Ref<Image> _crystal1Fill, _crystal2Fill;  ///< Each lies in a frame, its parent.
    Ref<Image> _distanceFill, _distanceOutline;
    Template _pingIndicator;
    Ref<Transform> _pingPos;
    Tween _fillDistanceTween;
    int _collectedCrystals = 0;
};

}  // namespace game
