/*
 * Spawns an effect from the shared pool on each trigger and sets its particles going. The type
 * depends on whether the level has its colour yet, and the place is either a fixed point or the
 * point of the trigger. Without a pool, the reaction is counted but nothing appears.
 */
#include "actors/scenery/SpawnEffectInteractable.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "visuals/effects/EffectPool.h"

namespace game {

namespace {
constexpr float kEffectDepth = 3.f;
constexpr int kBurst = 20;
}  // namespace

REGISTER_COMPONENT(SpawnEffectInteractable, LevelInteractable);

void SpawnEffectInteractable::Describe(Fields<SpawnEffectInteractable>& fields) {
    fields.Add("_effectType", &SpawnEffectInteractable::_effectType)
        .Add("_effectTypeColoured", &SpawnEffectInteractable::_effectTypeColoured)
        .Add("_emit", &SpawnEffectInteractable::_emit)
        .Add("_rotation", &SpawnEffectInteractable::_rotation)
        .Add("_duration", &SpawnEffectInteractable::_duration)
        .Add("_durationIsLifetime", &SpawnEffectInteractable::_durationIsLifetime)
        .Add("_fixedSpawnPoint", &SpawnEffectInteractable::_fixedSpawnPoint);
}

void SpawnEffectInteractable::TriggerUniversal(Vec3 triggerPosition) {
    LevelInteractable::TriggerUniversal(triggerPosition);
    const auto pool = EffectPool::Instance();
    if (!pool) return;

    Vec3 position = _fixedSpawnPoint ? _fixedSpawnPoint->Position() : WithZ(Vec2(triggerPosition));
    // The depth is added to a fixed spawn point's own z as well, not only to a touched point.
    position.z += kEffectDepth;
    const Object* effect = pool->Spawn(CurrentEffect(), position, Quat(glm::radians(_rotation)), _duration);
    ParticleSystem* particles = effect ? effect->Get<ParticleSystem>() : nullptr;
    if (!particles) return;

    // Set before any particles are emitted, so that the new burst gets it.
    if (_durationIsLifetime) particles->Lifetime = _duration;
    if (_emit) return particles->Emit(kBurst);
    // A pooled system may still be playing from an earlier use; stopping it first makes Play begin
    // anew.
    particles->Stop();
    particles->Play();
}

pooled::EffectType SpawnEffectInteractable::CurrentEffect() const {
    const auto control = GameControl::Instance();
    const bool coloured = control && (control->BeesPathReady() || control->IsColouredOnce());
    // With no coloured type set, the plain one stays in use after the level is coloured.
    return coloured && _effectTypeColoured != EffectPool::EffectType::None ? _effectTypeColoured : _effectType;
}

}  // namespace game
