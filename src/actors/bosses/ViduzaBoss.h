/// The sleepwalker: from Play she runs a fixed route at the blue bee's pace, and touching her ends the attempt.
#pragma once

#include "engine/scene/Template.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine

namespace game {

class DirectionAnimator;
class VectorListMover;

/// Before Play her route is traced, and then stays on show. After a failed attempt she is back at its start.
class ViduzaBoss : public LevelSerializable {
public:
    static void Describe(Fields<ViduzaBoss>& fields);

    Event<ViduzaBoss*> OnReachedEnd;

    int SerializableOrder() const override { return 1500; }
    void BeginPlay() override;

    bool IsMoving() const;
    void SetIsMoving(bool isMoving);
    void SetWaypoints(std::vector<Vec3> newWaypoints) { _waypoints = std::move(newWaypoints); }
    float GetTotalDistance() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void KeepPaceWithBlueBee();
    void TraceRoute();
    void OnDrawComplete();
    void OnPlayPressed();
    void OnRouteEnded();
    void OnGameOver();
    void ReturnToStart();
    void SetSorting(std::string_view layer, bool byHeight);

    Template _dummyDrawerPrefab;
    float _drawTime = 10.f;        ///< Seconds to trace the whole route.
    float _animateSpeed = 0.5f;    ///< Repeats of the line's pattern that pass each second.
    std::vector<Vec3> _waypoints;  ///< About 0.1 world units apart.

    float _walkingSpeed = 0.f;  ///< The blue bee's, without a boost.
    Vec3 _start{0.f};
    Ref<VectorListMover> _mover;
    Ref<Animator> _animator;
    Ref<DirectionAnimator> _directionAnimator;
    Ref<LineRenderer> _lineRenderer;
    Ref<Object> _dummyDrawer;
};

}  // namespace game
