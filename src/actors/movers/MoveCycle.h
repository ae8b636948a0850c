/// Keeps two followers in step: each stops after so many paths, and both set off again once both have stopped.
#pragma once

#include "actors/movers/WaypointFollower.h"

namespace game {

class MoveCycle : public LevelSerializable {
public:
    static void Describe(Fields<MoveCycle>& fields);

    int SerializableOrder() const override { return -80; }
    void BeginPlay() override;

private:
    void OnCreate() override { _follower = Get<WaypointFollower>(); }
    void OnUpdate() override;
    void OnOwnPathEnded();
    void OnReferencePathEnded();

    Ref<WaypointFollower> _referenceFollower;  ///< On another object.
    int _selfMoveCycle = 0;
    int _referenceMoveCycle = 0;

    Ref<WaypointFollower> _follower;
    int _selfCycleCount = 0;
    int _referenceCycleCount = 0;
};

}  // namespace game
