/// Scenery that throws out a pooled effect: leaves from a tree, a splash from a pond.
#pragma once

#include "actors/scenery/LevelInteractable.h"
#include "core/constants/EffectType.h"

namespace game {

class SpawnEffectInteractable final : public LevelInteractable {
public:
    static void Describe(Fields<SpawnEffectInteractable>& fields);

private:
    void TriggerUniversal(Vec3 triggerPosition) override;
    pooled::EffectType CurrentEffect() const;

    pooled::EffectType _effectType = pooled::EffectType::Dust;
    /// Takes over once the level has its colour.
    pooled::EffectType _effectTypeColoured = pooled::EffectType::None;
    bool _emit = true;    ///< A burst of particles, rather than the effect as it was authored.
    Vec3 _rotation{0.f};  ///< Degrees about each axis.
    float _duration = 1.1f;
    bool _durationIsLifetime = true;  ///< The particles live as long as the effect.
    Ref<Transform> _fixedSpawnPoint;  ///< Without one, the effect appears where the scenery was touched.
};

}  // namespace game
