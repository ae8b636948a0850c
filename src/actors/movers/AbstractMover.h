/// Base of whatever steps its object towards a destination at a speed.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace engine {
class RigidBody;
}

namespace game {

class AbstractMover : public LevelSerializable {
public:
    static void Describe(Fields<AbstractMover>& fields);

    float Speed = 8.f;  ///< World units a second.
    bool IsMoving = false;
    /// Seconds to add to the next step. After an arrival it is what the last step did not use, so that a route takes
    /// the same time at any frame rate and enemies that start in step stay in step.
    float SpareTime = 0.f;
    Event<> OnMoveComplete;
    Event<Vec3 /*position*/> OnMoveUpdate;

    int SerializableOrder() const override { return -100; }
    float OriginalSpeed() const { return _originalSpeed; }

    /// Takes this frame's step once more, at once.
    virtual void ForceMove() = 0;
    virtual void MoveTowards(Vec3 destination) = 0;
    virtual void MoveTowards(Vec3 destination, bool forceMove) = 0;
    virtual void MoveTowardsForTime(Vec3 firstDestination, float duration, Vec3 finalDestination) = 0;
    virtual void StopMoving() = 0;
    virtual void CalculatePath() = 0;

protected:
    void OnCreate() override;
    void RunOnMoveComplete() { OnMoveComplete(); }
    void RunOnMoveUpdate() { OnMoveUpdate(GetTransform()->Position()); }

    Ref<RigidBody> _rigidbody2D;
    float _originalSpeed = 0.f;
};

}  // namespace game
