/*
 * Takes paint drops from a fixed pool, sets them down where the bees draw, and then covers the
 * level with a few swollen ones. Events from the bees reach `OnDrawSpawn`, which spaces bursts
 * along the new stretch. `BeginColourLevel` builds one sequence, the swelling and then a
 * boundary's sweep, and `FinishFlood` parks the drops and hands the coloured state to the
 * background. The flood and both resets share `_endSequence`, and each of them kills a running one
 * first. `InitializePool` must run before drops can appear, and `OnStart` before a boundary can be
 * restored.
 */
#include "visuals/recolour/ColourPhysicsSpawner.h"

#include "actors/bees/BeeScript.h"
#include "core/constants/Tags.h"
#include "core/tools/GeneralTools.h"
#include "core/tools/TransformTools.h"
#include "core/tools/VectorTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "visuals/recolour/LevelBackground.h"

namespace game {
namespace {

// Counts retries, not runs: with no bee to be found, `Initialize` runs once and then nine more
// times.
constexpr int kMaxInitializeAttempts = 9;
constexpr Vec3 kParkingPlace{9999.f, 9999.f, 0.f};
constexpr Vec2 kSpawnLift{0.f, 0.15f};
constexpr float kBurstsPerUnit = 1.5f;
constexpr float kShrinkSeconds = 0.5f;

constexpr size_t kSwellingParticles = 5;
constexpr Vec3 kUsualParticleScale{0.6f, 0.6f, 1.f};
constexpr float kWideExpandScale = 32.f;
constexpr float kSwellSeconds = 1.3f;
constexpr float kSweepSeconds = 0.5f;
constexpr float kFloodBurstSeconds = 2.f;

LevelBackground* CurrentBackground() {
    return GameControl::Instance() ? GameControl::Instance()->CurrentLevelBackground.Get() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(ColourPhysicsSpawner);

void ColourPhysicsSpawner::Describe(Fields<ColourPhysicsSpawner>& fields) {
    using Self = ColourPhysicsSpawner;
    fields.Add("_drawingParticle", &Self::_drawingParticle)
        .Add("_floodBurst", &Self::_floodBurst)
        .Add("_bottomBound", &Self::_bottomBound)
        .Add("_topBound", &Self::_topBound)
        .Add("_leftBound", &Self::_leftBound)
        .Add("_rightBound", &Self::_rightBound)
        .Add("_colourDirection", &Self::_colourDirection)
        .Add("_drawingPoolSize", &Self::_drawingPoolSize)
        .Add("_blueSpawnColour", &Self::_blueSpawnColour)
        .Add("_redSpawnColour", &Self::_redSpawnColour);
}

void ColourPhysicsSpawner::OnCreate() {
    if (_instance) return GetObject()->DestroyNow();
    _instance = this;
    if (GeneralTools::IsWidescreen()) PARTICLE_EXPAND_SCALE = kWideExpandScale;
    Log::Info("[ColourPhysicsSpawner] Awake");
}

void ColourPhysicsSpawner::OnStart() {
    if (!GameControl::IsIgnoredLevel()) Initialize();
    for (const Transform* boundary : Boundaries()) {
        if (boundary) TransformTools::StoreTransform(boundary);
    }
}

void ColourPhysicsSpawner::InitializePool() {
    if (_particleHolder) return;
    _particleHolder = Object::Create("ColourParticleHolder", GetObject()->GetScene()->Holder());
    _pooledDrawingParticles.clear();
    for (int i = 0; i < _drawingPoolSize; ++i) {
        const Object* drop =
            Instantiate(_drawingParticle, {.parent = _particleHolder, .position = WithZ(kParkingPlace, 1.f)});
        _pooledDrawingParticles.push_back({drop->Get<ColourParticle>()});
    }
}

void ColourPhysicsSpawner::Initialize() {
    bool foundBee = false;
    for (const char* tag : {Tags::BLUE, Tags::RED}) {
        BeeScript* bee = GameControl::Instance() ? GameControl::Instance()->GetBeeScript(tag) : nullptr;
        if (!bee) continue;
        bee->OnDrawUpdate.Subscribe(this, &ColourPhysicsSpawner::OnDrawSpawn);
        bee->OnDrawEnd.Subscribe(this, &ColourPhysicsSpawner::OnDrawEnd);
        foundBee = true;
    }
    // Without a bee the rest of the method still runs, on this try and on each retry, so the
    // camera and the boundaries don't wait for the bees.
    if (foundBee) {
        _initializeAttempts = 0;
    } else if (_initializeAttempts < kMaxInitializeAttempts) {
        ++_initializeAttempts;
        TweenUtilities::RunAfterFrame(this, [this] { Initialize(); });
    }

    IsActive = true;
    RepositionPhysicsCamera();
    for (const Transform* boundary : Boundaries()) {
        SpriteRenderer* paint = boundary ? boundary->GetObject()->GetInChildren<SpriteRenderer>() : nullptr;
        if (paint) paint->SetAlpha(boundary == GetMovingBoundary() ? 1.f : 0.f);
    }
}

void ColourPhysicsSpawner::RepositionPhysicsCamera() {
    const Object* holder = World::FindByName("PhysicsCamera");
    Camera* camera = holder ? holder->Get<Camera>() : nullptr;
    if (!camera) return;

    const std::vector<LevelBackground*> backgrounds = World::FindAll<LevelBackground>();
    // The ground of the last level may still exist beside the new one, so a different one is
    // preferred; with no other, the known one is kept.
    const auto fresh = std::ranges::find_if(backgrounds, [&](auto* each) { return each != _previousBackground; });
    if (fresh != backgrounds.end()) _previousBackground = *fresh;
    if (!_previousBackground) {
        TweenUtilities::RunAfterFrame(this, [this] { RepositionPhysicsCamera(); });
    } else if (const SpriteRenderer* ground = _previousBackground->Get<SpriteRenderer>()) {
        camera->GetTransform()->SetPosition(ground->Bounds().Centre());
        // An orthographic size is half the visible height, so ground 10 units high gives 5 and
        // fills the view from bottom to top.
        camera->OrthographicSize = ground->Bounds().Size().y / 2.f;
    }
}

void ColourPhysicsSpawner::OnDrawSpawn(BeeScript* bee, Vec3 previousPosition, Vec3 currentPosition, bool pointAdded) {
    // A stretch that arrives within 0.1 s of the last painted one is passed over, which limits how
    // fast the pool is used up.
    if (!pointAdded || Time::Now() - _lastDrawSpawnTime <= _drawTickInterval) return;
    const Color colour = bee->GetObject()->Tag() == Tags::RED ? _redSpawnColour : _blueSpawnColour;
    // A stretch of 2 units gives ceil(3) = 3 bursts, at 0, 1/3 and 2/3 of the way, with 6 drops
    // each: 18 in all. The end point itself gets none, and a length of 0 gives no burst.
    const int bursts = static_cast<int>(std::ceil(glm::distance(previousPosition, currentPosition) * kBurstsPerUnit));
    for (int i = 0; i < bursts; ++i) {
        const Vec2 point(Lerp(previousPosition, currentPosition, static_cast<float>(i) / bursts));
        SpawnParticle(_drawTickParticleCount, point, colour, SpawnParticleType::Drawing);
    }
    _lastDrawSpawnTime = Time::Now();
}

void ColourPhysicsSpawner::OnDrawEnd(BeeScript* /*bee*/, bool isColouringLevel) {
    // When the level is to be coloured the drops stay, as `BeginColourLevel` picks from them. The
    // flood has to start after this call, because `ResetBoundaries` kills the running sequence.
    if (!isColouringLevel) ResetParticles();
    ResetBoundaries();
}

void ColourPhysicsSpawner::SpawnParticle(int particles, Vec2 spawnPosition, Color spawnColour,
                                         SpawnParticleType particleType) {
    for (int i = 0; i < std::min(particles, _maxSpawnedParticles); ++i) {
        SpawnParticle(spawnPosition, spawnColour, particleType);
    }
}

void ColourPhysicsSpawner::SpawnParticle(Vec2 spawnPosition, Color spawnColour, SpawnParticleType particleType) {
    auto& pool = _pooledDrawingParticles;
    if (particleType != SpawnParticleType::Drawing || pool.empty()) return;
    const Vec2 direction = VectorTools::GetRandomVector2();
    const Vec2 position = spawnPosition + kSpawnLift;

    const auto free = std::ranges::find(pool, false, &ParticleInfo::_isActive);
    if (free != pool.end()) return Place(free - pool.begin(), position, spawnColour, direction);

    // Free entries are taken from the front, so after a reset the pool lies in order of age and
    // this index can walk it as a ring: with 200 entries, 199 is followed by 0.
    const size_t oldest = std::exchange(_drawParticleReuseIndex, (_drawParticleReuseIndex + 1) % pool.size());
    Transform* drop = pool[oldest]._particle->GetTransform();
    Tweens::Kill(drop);
    // The entry stays marked active while it shrinks, so no other spawn takes it as free, and it
    // moves only once it has shrunk to nothing.
    Tweens::Scale(drop, 0.f, kShrinkSeconds).OnComplete(this, [=, this] {
        Place(oldest, position, spawnColour, direction);
    });
}

void ColourPhysicsSpawner::Place(size_t entry, Vec2 position, Color colour, Vec2 direction) {
    _pooledDrawingParticles[entry]._isActive = true;
    ColourParticle& particle = *_pooledDrawingParticles[entry]._particle;
    // The move comes before the growth, so the drop appears at its new place. `AddForce` then
    // shifts it by twice the random direction, which scatters the drops of a burst around their
    // point.
    particle.GetTransform()->SetPosition(WithZ(position));
    particle.Initialize();
    particle.SetColour(colour);
    particle.AddForce(direction);
}

void ColourPhysicsSpawner::ResetParticles(float /*fadeTime*/) {
    Log::Info("[CPS] ResetParticle called");
    _endSequence.Kill();
    _expandingParticleTransforms.clear();
    for (ParticleInfo& entry : _pooledDrawingParticles) {
        if (!entry._particle) continue;
        entry._particle->Stop();
        if (std::exchange(entry._isActive, false)) entry._particle->GetTransform()->SetPosition(kParkingPlace);
    }
    // Spawning fills the pool from entry 0 again, so that entry will once more be the oldest.
    _drawParticleReuseIndex = 0;
    IsActive = true;
}

void ColourPhysicsSpawner::ResetBoundaries() {
    _endSequence.Kill();
    // The sweep started by `TweenBoundariesFromEndToStart` isn't part of the sequence, so it is
    // killed separately; left running, it would move the boundary again after the restore.
    if (GetMovingBoundary()) Tweens::Kill(GetMovingBoundary());
    RestoreBoundaries();
    if (LevelBackground* background = CurrentBackground()) background->SetBlurDistance(ORIGINAL_BLUR_DISTANCE);
}

void ColourPhysicsSpawner::SetBoundariesToEnd() {
    if (GetMovingBoundary() && FarBoundary()) GetMovingBoundary()->SetPosition(FarBoundary()->Position());
}

void ColourPhysicsSpawner::TweenBoundariesFromEndToStart() {
    Transform* boundary = GetMovingBoundary();
    if (boundary) Tweens::Move(boundary, TransformTools::GetStoredTransformData(boundary)._position, kSweepSeconds);
}

void ColourPhysicsSpawner::RestoreBoundaries() const {
    for (Transform* boundary : Boundaries()) {
        if (boundary) TransformTools::RestoreTransform(boundary);
    }
}

void ColourPhysicsSpawner::BeginColourLevel(bool /*isColouredOnce*/) {
    IsActive = false;
    // A flood that was left running would be out of reach of the next reset, and colour the ground after it.
    _endSequence.Kill();
    _endSequence = Tweens::Sequence(this);
    _expandingParticleTransforms = PickParticlesToSwell();
    const Vec3 scale =
        _expandingParticleTransforms.empty() ? kUsualParticleScale : _expandingParticleTransforms[0]->LocalScale();

    for (Transform* drop : _expandingParticleTransforms) {
        // Stops a drop's growth, or the shrinking of one that was about to be reused, as either
        // would fight the swelling.
        Tweens::Kill(drop);
        // A drop covers the level long before it is full size, so it starts slowly enough for the eye to follow.
        _endSequence.Insert(0.f, Tweens::Scale(drop, PARTICLE_EXPAND_SCALE, kSwellSeconds).SetEase(Ease::InExpo));
        if (_floodBurst) Instantiate(_floodBurst, {.position = drop->Position()})->Destroy(kFloodBurstSeconds);
    }
    // Appended after the swelling, the sweep runs from 1.3 s to 1.8 s; with no drops it starts at
    // once. The far side is found by flipping the lowest bit of the direction: Bottom 0 and Top 1,
    // Left 2 and Right 3.
    if (FarBoundary()) _endSequence.Append(Tweens::Move(GetMovingBoundary(), FarBoundary()->Position(), kSweepSeconds));
    _endSequence.OnComplete([this, scale] { FinishFlood(scale); });
}

std::vector<Ref<Transform>> ColourPhysicsSpawner::PickParticlesToSwell() const {
    std::vector<Ref<Transform>> drops;
    for (const ParticleInfo& entry : _pooledDrawingParticles) {
        if (entry._isActive && entry._particle) drops.emplace_back(entry._particle->GetTransform());
    }
    // Shuffling before the cut makes the choice random: of 40 active drops 5 swell, and of 3 all
    // do.
    Random::Shuffle(drops);
    drops.resize(std::min(drops.size(), kSwellingParticles));
    return drops;
}

void ColourPhysicsSpawner::FinishFlood(Vec3 particleScale) {
    for (Transform* drop : _expandingParticleTransforms) {
        if (drop) drop->SetLocalScale(particleScale);
    }
    // This also sets `IsActive` again. `ResetBoundaries` would not do here, as it raises the blur
    // distance, which turns the ground grey.
    ResetParticles();
    LevelBackground* background = CurrentBackground() ? CurrentBackground() : World::Find<LevelBackground>();
    if (!background) return;
    // With the drops gone the ground needs another reason to stay coloured, so the background
    // takes over before the boundary goes back.
    background->CompleteFlood();
    RestoreBoundaries();
}

}  // namespace game
