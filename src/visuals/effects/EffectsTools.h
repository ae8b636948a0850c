/// The short-lived effects of the world. Each is made from a template under "Prefabs/Effects/" and removes itself.
#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
class PolygonCollider;
}  // namespace engine

namespace game {

namespace EffectsTools {

enum class EffectType { LowerShine, BluePetal, RedPetal, CircularBurst };

/// The effect always stands upright, whatever the rotation.
void RunBasicEffect(EffectType type, Vec3 position, Quat rotation, float duration, Color colour);
void StartCircularBurst(Vec3 position, Color colour);
void StartCircularTwirl(Vec3 position, float duration);
/// The ripple under an end crystal.
void StartDiamondWave(Vec3 position, float duration);
/// Blue for the tag "Blue", and otherwise red.
void StartCrystalTouched(std::string_view tag, Vec3 position);
void StartHitEffect(Vec3 position, Color colour);

/// `sprite` unwinds out of nothing (`twirlIn`) or is swallowed. It stays in front of `target`, which may be null.
Object* StartTwirl(Vec3 position, SpritePtr sprite, bool twirlIn, float duration, Vec3 scale, Object* target = nullptr);

/// Keeps the trails on and below an object that has jumped from streaking across the level.
void ResetTrail(Object* trailParent);
/// Draws each edge as a dashed line, on a child "Line" of the collider's object.
void OutlineCollider(const PolygonCollider* collider);

}  // namespace EffectsTools

namespace TeleportEffect {

/// The puff where an enemy comes or goes. It emits for `effectDuration` seconds, or half a second at least.
ParticleSystem* StartEffect(Vec3 position, float objectLifetime, float effectDuration);

}  // namespace TeleportEffect

}  // namespace game
