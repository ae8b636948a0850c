/// The boost: while it is held, the bee on this object walks at a higher speed.
#pragma once

#include "actors/bees/IActiveAbility.h"
#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"

namespace game {

class BeeScript;

/// It is held with the display's ability button, or, where `_canBoost` is set, with any touch or the "Boost" action.
class BoosterScript : public Component, public IActiveAbility {
public:
    using OnBoostStart = Event<float /*speed*/>;
    using OnBoostEnd = Event<float /*speed*/>;

    static void Describe(Fields<BoosterScript>& fields);

    float boostSpeed = 0.f;  ///< World units a second.
    /// Raised for the ability button only.
    OnBoostStart OnBoostStartCallbacks;
    OnBoostEnd OnBoostEndCallbacks;

    bool IsBoosting() const { return boosting; }
    void OnActivateAbility() override;
    void OnDeactivateAbility() override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void StartBoost();
    void EndBoost(BeeScript* /*bee*/);
    void SpeedUp();
    void SlowDown();
    void ShowBoostEffect() const;
    Routine PlayBoostSound();

    AudioClipPtr boostStart, boostLoop;
    bool _canBoost = false;
    Gradient _boostGradient{Color::FromHex(0xFAF285), Color::FromHex(0xFAF6AE)};  ///< Of the pollen behind it.

    Ref<BeeScript> bee;
    Ref<AudioSource> audio;
    float originalSpeed = 0.f;
    bool boosting = false;
    RoutineHandle boostCo;
};

}  // namespace game
