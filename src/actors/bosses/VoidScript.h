/// The final boss. Rests, charges, casts its one ability on every bee, and repeats for the whole level.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class VoidScript : public LevelSerializable {
public:
    enum class VoidAbilities { SPEEDUP, SLOWDOWN, REVERSE };

    static void Describe(Fields<VoidScript>& fields);

    VoidAbilities CurrentAbility = VoidAbilities::SPEEDUP;
    float ChargeInterval = 6.f;  ///< Seconds of rest between casts.
    float ChargeDuration = 3.f;  ///< Seconds of warning.
    float EffectDuration = 3.f;  ///< Seconds for which a cast holds.
    float SpeedUpFactor = 1.5f;
    float SlowDownFactor = 0.5f;
    Ref<Animator> VoidAnim;

    void ParticleBurst(Color c);
    /// Drinks the colour that complete paths brought. Its charging animation calls this.
    void StartDecolourEffect();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    Routine Cycle();
    void GiveColourBack();
    void BeginCharge();
    void Cast();
    void EndEffect();

    Ref<Animator> effects_anim;
    Ref<ParticleSystem> particleSystem;
    Ref<SpriteRenderer> _decolourRenderer;
    bool _isCasting = false;
};

}  // namespace game
