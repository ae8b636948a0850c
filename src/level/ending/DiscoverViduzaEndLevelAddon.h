/// The end of the level in which Doda finds Viduza: the orbs melt away, and Doda walks over to where she lies.
#pragma once

#include "level/ending/EndLevelTransitionAddon.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BeeScript;
class DirectionAnimator;
class WaypointFollower;

/// The animator on its object plays the rest of the scene, and is disabled until then.
class DiscoverViduzaEndLevelAddon : public EndLevelTransitionAddon {
public:
    static void Describe(Fields<DiscoverViduzaEndLevelAddon>& fields);

    int SerializableOrder() const override { return -50; }
    void BeginPlay() override;
    bool Begin() override;
    bool WillRun() override { return true; }
    bool CanFade() override { return false; }

    void OnDodaWalkComplete();

private:
    void OnCreate() override;
    void OnStart() override;

    WaypointFollower* FollowerNearest(Vec3 position) const;
    Routine WalkOver(Ref<BeeScript> bee);

    std::string _storyLevel;
    Ref<Object> _lyingViduza;
    Ref<SpriteRenderer> _viduzaGlow;
    Ref<ParticleSystem> _particleSystem;
    Ref<Transform> _bottomPoint, _topPoint;               ///< Where the two ways to her begin.
    Ref<WaypointFollower> _bottomFollower, _topFollower;  ///< Each carries Doda along one of them.
    float _viduzaSoundDelay = 1.5f;                       ///< Seconds.

    Ref<Animator> _animator;
    Ref<DirectionAnimator> _dirAnimator;
};

}  // namespace game
