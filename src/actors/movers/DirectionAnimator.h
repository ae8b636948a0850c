/// Turns its object's animation to face the way it moves, or towards a point.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace engine {
class Animator;
}

namespace game {

class DirectionAnimator : public LevelSerializable {
public:
    static void Describe(Fields<DirectionAnimator>& fields);

    /// A `BeeScript::Direction`, as the int that animators take.
    static int GetDirectionFromFacing(Vec3 facing);

    Vec3 EndPoint{0.f};
    bool IsReverse = false;
    bool UsePreviousPoint = false;  ///< Face the way of the last frame's movement instead of `EndPoint`.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Animator> _animator;
    Vec3 _previousPoint{0.f};
};

}  // namespace game
