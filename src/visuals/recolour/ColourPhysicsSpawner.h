/// Pours paint along the paths as they are drawn, and floods the level once they are all there.
#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "visuals/recolour/ColourParticle.h"

namespace game {

class BeeScript;
class LevelBackground;

/// The drops and the four boundaries are seen only by the camera named "PhysicsCamera". What it sees tells the
/// `LevelBackground` where to show colour.
class ColourPhysicsSpawner : public Component {
public:
    /// The side on which colour collects, and from which it sweeps across at the end of a flood.
    enum class ColourDirection { Bottom, Top, Left, Right };
    enum class SpawnParticleType { Drawing, Moving };

    struct ParticleInfo {
        Ref<ColourParticle> _particle;
        bool _isActive = false;
    };

    static constexpr float ORIGINAL_BLUR_DISTANCE = 0.22f;
    static inline float PARTICLE_EXPAND_SCALE = 30.f;

    static void Describe(Fields<ColourPhysicsSpawner>& fields);
    static Found<ColourPhysicsSpawner> Instance() { return FoundInstance(_instance.Get()); }

    void InitializePool();
    /// Connects to the level's bees, waiting a few frames for them if need be, and fits the camera.
    void Initialize();
    /// Over a background that it has not been over just before, if there is one.
    void RepositionPhysicsCamera();

    /// With the pool used up, the oldest drops shrink away and come back here. Only drawing particles exist.
    void SpawnParticle(Vec2 spawnPosition, Color spawnColour, SpawnParticleType particleType);
    void SpawnParticle(int particles, Vec2 spawnPosition, Color spawnColour, SpawnParticleType particleType);
    /// Ends a flood and clears every drop, at once whatever the fade time.
    void ResetParticles(float fadeTime = 0.f);

    /// Ends a flood and turns the ground grey again.
    void ResetBoundaries();
    void SetBoundariesToEnd();
    void TweenBoundariesFromEndToStart();
    Transform* GetMovingBoundary() const { return Boundaries()[static_cast<int>(_colourDirection)]; }

    /// The flood, which leaves the ground in colour.
    void BeginColourLevel(bool isColouredOnce);

    void OnDrawSpawn(BeeScript* bee, Vec3 previousPosition, Vec3 currentPosition, bool pointAdded);
    void OnDrawEnd(BeeScript* bee, bool isColouringLevel);

    const std::vector<ParticleInfo>& Pool() const { return _pooledDrawingParticles; }

    bool IsActive = true;  ///< False during a flood.

private:
    static constexpr int _maxSpawnedParticles = 150;
    static constexpr float _drawTickInterval = 0.1f;
    static constexpr int _drawTickParticleCount = 6;

    void OnCreate() override;
    void OnStart() override;

    void Place(size_t entry, Vec2 position, Color colour, Vec2 direction);
    std::vector<Ref<Transform>> PickParticlesToSwell() const;
    void FinishFlood(Vec3 particleScale);
    /// In the order of `ColourDirection`.
    std::array<Transform*, 4> Boundaries() const { return {_bottomBound, _topBound, _leftBound, _rightBound}; }
    Transform* FarBoundary() const { return Boundaries()[static_cast<int>(_colourDirection) ^ 1]; }
    void RestoreBoundaries() const;

    static inline Ref<ColourPhysicsSpawner> _instance;

    Template _drawingParticle;
    Template _floodBurst;  ///< Shown to the player wherever a drop starts to swell.
    Ref<Transform> _bottomBound, _topBound, _leftBound, _rightBound;
    ColourDirection _colourDirection = ColourDirection::Bottom;
    int _drawingPoolSize = 200;
    Color _blueSpawnColour{0.f, 0.f, 1.f, 1.f};
    Color _redSpawnColour{1.f, 0.f, 0.f, 1.f};

    std::vector<ParticleInfo> _pooledDrawingParticles;
    double _lastDrawSpawnTime = 0.;
    size_t _drawParticleReuseIndex = 0;
    int _initializeAttempts = 0;
    Ref<LevelBackground> _previousBackground;
    Sequence _endSequence;
    std::vector<Ref<Transform>> _expandingParticleTransforms;
    Ref<Object> _particleHolder;
};

}  // namespace game
