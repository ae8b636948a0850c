/*
 * Spawns effect templates, sets their colour or tweens, and schedules their destruction, so
 * callers need not clean up. The particle effects are destroyed by a timer, while the diamond wave
 * and the twirl are destroyed when their tween sequence completes. Two helpers work on existing
 * objects instead: one resets trails, and the other adds outline lines that stay until something
 * else removes them.
 */
#include "visuals/effects/EffectsTools.h"

#include "actors/scenery/SpriteInFrontOf.h"
#include "core/constants/SortingLayers.h"
#include "core/constants/Tags.h"
#include "core/tween/DelayedCalls.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr char _burstEffectPrefabPath[] = "Prefabs/Effects/CollectedResourceParticleSystem";
constexpr char _diamondWaveEffectPrefabPath[] = "Prefabs/Effects/DiamondWaveEffect";
constexpr char _circularTwirlPrefabPath[] = "Prefabs/Effects/CircularTwirlParticleSystem";
constexpr char _crystalTouchedBluePrefabPath[] = "Prefabs/Effects/CrystalTouchedBluePrefab";
constexpr char _crystalTouchedRedPrefabPath[] = "Prefabs/Effects/CrystalTouchedRedPrefab";
constexpr char _lowerShinePath[] = "Prefabs/Effects/CrystalLowerShineEffect";
constexpr char _petalBluePath[] = "Prefabs/Effects/BluePetalParticle";
constexpr char _petalRedPath[] = "Prefabs/Effects/RedPetalParticle";
constexpr char _hitPath[] = "Prefabs/Effects/HitEffect";
constexpr char _teleportPath[] = "Prefabs/Effects/TeleportParticleEffect";

/// In the order of `EffectType`.
constexpr std::array _basicEffects{_lowerShinePath, _petalBluePath, _petalRedPath, _burstEffectPrefabPath};

Object* Spawn(const char* path, Vec3 position) {
    return Instantiate(Template{path}, {.position = position, .rotation = kNoRotation});
}

void DestroyAfter(Object* effect, float seconds) {
    TweenUtilities::RunAfterDelay(
        effect, [effect] { effect->Destroy(); }, seconds);
}

// Tints only a particle system on the effect's root object; one without it is still spawned and
// destroyed on time.
void SpawnTinted(const char* path, Vec3 position, Color colour, float seconds) {
    Object* effect = Spawn(path, position);
    if (ParticleSystem* particles = effect->Get<ParticleSystem>()) particles->StartColor = colour;
    DestroyAfter(effect, seconds);
}

void AddOutlineEdge(Object& owner, const MaterialPtr& material, Vec2 from, Vec2 to) {
    LineRenderer& line = *Object::Create("Line", &owner)->Add<LineRenderer>();
    line.SetSortingLayer(SortingLayers::BACKGROUND);
    line.SetSharedMaterial(material);
    line.SetWidth(0.2f);
    line.Positions = {from, to};
    line.Tiled = false;
    // The texture repeats once per unit of length, so dashes are equally long on each edge: from
    // (0, 0) to (3, 4) it repeats 5 times. The scale differs from edge to edge, so it goes on the
    // line's own material and not on the shared one.
    line.OwnMaterial()->MainTextureScale = {glm::distance(from, to), 1.f};
}

}  // namespace

void EffectsTools::RunBasicEffect(EffectType type, Vec3 position, Quat /*rotation*/, float duration, Color colour) {
    const auto index = static_cast<size_t>(type);
    // A type beyond the table spawns nothing.
    if (index < _basicEffects.size()) SpawnTinted(_basicEffects[index], position, colour, duration);
}

void EffectsTools::StartCircularBurst(Vec3 position, Color colour) {
    SpawnTinted(_burstEffectPrefabPath, position, colour, 2.5f);
}

void EffectsTools::StartCircularTwirl(Vec3 position, float duration) {
    DestroyAfter(Spawn(_circularTwirlPrefabPath, position), duration);
}

void EffectsTools::StartDiamondWave(Vec3 position, float duration) {
    constexpr float kGrowth = 2.5f, kFadeInSeconds = 0.4f, kFadeOutFrom = 0.4f;
    Object* wave = Spawn(_diamondWaveEffectPrefabPath, position);
    Transform* transform = wave->GetTransform();
    SpriteRenderer* sprite = wave->Get<SpriteRenderer>();
    // The fade-out is placed so that it ends together with the growth. With a duration of 2 s the
    // wave fades in until 0.4 s, starts to fade out at 0.8 s and takes 1.2 s over it, while it
    // grows to 2.5 times its size. From a duration of 1 s up, the fade-in is over before the
    // fade-out begins.
    Tweens::Sequence(wave)
        .Append(Tweens::Scale(transform, kGrowth * transform->LocalScale(), duration).SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(sprite, 1.f, kFadeInSeconds))
        .Insert(kFadeOutFrom * duration, Tweens::Fade(sprite, 0.f, (1.f - kFadeOutFrom) * duration))
        .OnComplete([wave] { wave->Destroy(); });
}

void EffectsTools::StartCrystalTouched(std::string_view tag, Vec3 position) {
    DestroyAfter(Spawn(tag == Tags::BLUE ? _crystalTouchedBluePrefabPath : _crystalTouchedRedPrefabPath, position),
                 2.f);
}

void EffectsTools::StartHitEffect(Vec3 position, Color colour) {
    Object* effect = Spawn(_hitPath, position);
    // Unlike `SpawnTinted`, this colours the particle systems below the root as well.
    for (ParticleSystem* particles : effect->GetAllInChildren<ParticleSystem>()) particles->StartColor = colour;
    DestroyAfter(effect, 2.f);
}

// The returned object destroys itself after `duration` seconds, so a caller must not hold on to
// the bare pointer for longer.
Object* EffectsTools::StartTwirl(Vec3 position, SpritePtr sprite, bool twirlIn, float duration, Vec3 scale,
                                 [[maybe_unused]] Object* target) {
    constexpr float kShrink = 1.395f;
    Object* twirl = Object::Create("Twirl");
    twirl->GetTransform()->SetLocalScale(scale / kShrink);
    twirl->GetTransform()->SetPosition(position);
    SpriteRenderer& renderer = *twirl->Add<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayer(SortingLayers::FOREGROUND);
    if (target) twirl->Add<SpriteInFrontOf>()->TargetObject = target;

    BlackHoleEffect* hole = twirl->Add<BlackHoleEffect>();
    // Twirling in runs the distortion from 1 to 0 and the hole from 1 to 0, so the sprite ends
    // whole. Twirling out runs them from -1 to 0 and from 0 to 1, so it ends swallowed. The hole's
    // end value, `1.f - hole->Hole`, is worked out here, before the tween changes the field, and
    // so must come after these two lines.
    hole->Distortion = twirlIn ? 1.f : -1.f;
    hole->Hole = twirlIn ? 1.f : 0.f;
    Tweens::Sequence(twirl)
        .Append(Tweens::To(hole, hole->Distortion, 0.f, duration))
        .Join(Tweens::To(hole, hole->Hole, 1.f - hole->Hole, duration))
        .OnComplete([twirl] { twirl->Destroy(); });
    return twirl;
}

void EffectsTools::ResetTrail(Object* trailParent) {
    if (!trailParent) return;
    for (TrailRenderer* trail : trailParent->GetAllInChildren<TrailRenderer>()) {
        // Clearing drops the old points. The time of 0 then lasts until the frame is over, so that
        // the jump itself leaves no streak either.
        trail->Clear();
        const float time = std::exchange(trail->Time, 0.f);
        // A second reset in one frame finds the time at 0 already, and must not put that back.
        if (time > 0.f) TweenUtilities::RunAfterFrame(trail, [trail, time] { trail->Time = time; });
    }
}

void EffectsTools::OutlineCollider(const PolygonCollider* collider) {
    if (!collider) return;
    const MaterialPtr material = Material::Find("Materials/OutlineMat");
    const Transform& transform = *collider->GetTransform();
    for (const PolygonCollider::Path& path : collider->Paths()) {
        // The modulo closes the outline: four points give the edges 0-1, 1-2, 2-3 and 3-0. A path
        // with fewer than two points has no edge and is passed over.
        for (size_t i = 0; path.size() >= 2 && i < path.size(); ++i) {
            AddOutlineEdge(*collider->GetObject(), material, transform.ToWorld(path[i]),
                           transform.ToWorld(path[(i + 1) % path.size()]));
        }
    }
}

ParticleSystem* TeleportEffect::StartEffect(Vec3 position, float objectLifetime, float effectDuration) {
    constexpr Vec3 kLift{0.f, 0.5f, 0.f};
    constexpr float kShortestDuration = 0.5f;
    ParticleSystem* particles = Spawn(_teleportPath, position + kLift)->Get<ParticleSystem>();
    // The duration is settled before `Play`, and the object's lifetime below is worked out from
    // this raised value.
    particles->Duration = std::max(effectDuration, kShortestDuration);
    particles->Play();
    // The object outlives its last particle even if the caller asks for less: a lifetime of 1 s,
    // with 2 s of emission and particles that live up to 1.5 s, becomes 3.5 s.
    DestroyAfter(particles->GetObject(), std::max(objectLifetime, particles->Duration + particles->Lifetime.max));
    return particles;
}

}  // namespace game
