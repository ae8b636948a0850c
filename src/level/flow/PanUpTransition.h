/// The camera pans up from the won level to the next one, and the bees travel with it.
#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/tween/Tween.h"
#include "level/flow/Transition.h"

namespace game {

/// A transition that keeps the previous level on show until the new one is in place.
class NonDestructiveTransition : public Transition {
protected:
    std::vector<Ref<Object>> _previousLevelObjects;
    std::vector<Ref<Object>> _newLevelObjects;
};

/// The old level and the camera are moved one screen down, so that the new level can be built where levels belong.
class PanUpTransition : public NonDestructiveTransition {
public:
    /// The pan's name with the tween manager, by which a tap can skip it.
    static constexpr char kMovementTween[] = "EndLevelBeeMovement";

    void BeginPreTransition() override;
    void PerformTransition(float transitionTime, float delay) override;
    void BeginPostTransition(float duration, float delay) override;
    void EndTransition() override;

private:
    void Retire(Object* object, float drop);
    void Pan(float duration);

    Vec3 _originalCameraPosition{0.f};
    Vec3 _loweredCameraPosition{0.f};
    Ref<Object> _previousBlueBee, _previousRedBee;
    Ref<Object> _newBlueBee, _newRedBee;
};

}  // namespace game
