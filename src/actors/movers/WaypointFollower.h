/// Steers the mover on its object along a chain of path nodes, from the moment the level starts.
#pragma once

#include <functional>
#include <optional>

#include "actors/movers/AbstractMover.h"
#include "actors/movers/WaypointNode.h"
#include "level/objects/IRestartable.h"

namespace game {

class WaypointFollower : public LevelSerializable, public IRestartable {
public:
    using LoopMode = WaypointLoopMode;

    /// All that changes as the follower goes, so all that a checkpoint keeps.
    struct Progress {
        LoopMode _loopMode = LoopMode::None;
        LoopMode _initialLoopMode = LoopMode::None;
        Ref<WaypointNode> _currentNode;   ///< The one it is heading for.
        Ref<WaypointNode> _previousNode;  ///< The one it came from.
        bool _isMoving = true;
        bool _isReversing = false;
        bool _moveObjectCalled = false;
        bool _hasHitReverse = false;  ///< It was turned back in this cycle.
        bool _waitForTeleport = false;
        int _currentNodeId = 0;  ///< How far this cycle has come in the node sequence.
        int _loopEndReachCount = 0;
        float _waitTimeElapsed = 0.f;
        float _requiredWaitTime = 0.f;
        float _startDelayElapsed = 0.f;
    };

    struct State : BaseRestartState {
        Progress progress;
    };

    static void Describe(Fields<WaypointFollower>& fields);

    /// One permission to move for all followers, which the freeze totems install. Empty allows it.
    static inline std::function<bool()> _checkCanMove;
    static bool DelegatesCanMove() { return !_checkCanMove || _checkCanMove(); }

    Ref<WaypointNode> StartingNode;
    std::vector<float> WaypointDelay;  ///< Seconds to wait at each node of the sequence.
    bool UseTime = false;              ///< Take the speed from `CompletePathTime`.
    float CompletePathTime = -1.f;     ///< Seconds for one cycle. Once begun, without its waits.
    bool PointsAreClose = false;       ///< May pass several nodes in one frame.
    Event<> OnPathEndedDelegates;

    int SerializableOrder() const override { return -90; }
    void BeginPlay() override { Initialize(true, true); }
    void Initialize(bool recalculateSpeed, bool recalculateDelay);
    void SaveState() override;
    void RestoreState() override;

    bool IsMoving() const { return _now._isMoving; }
    /// Starts or stops the mover too.
    void SetIsMoving(bool isMoving);
    /// The same, but leaves the mover alone until the start delay has run out.
    void SetIsMovingCareful(bool isMoving);
    bool IsWaitingForDelayAtNode() const { return _now._waitTimeElapsed < _now._requiredWaitTime; }
    LoopMode CurrentLoopMode() const { return _now._loopMode; }
    void SetCurrentLoopMode(LoopMode mode) { _now._loopMode = mode; }
    float StartDelay() const { return _startDelay; }
    WaypointNode* CurrentNode() const { return _now._currentNode; }
    AbstractMover* Mover() const { return _mover; }
    Vec3 OriginalPosition() const { return _originalPosition; }
    /// Gives the mover back the speed it had when the level began.
    void ResetSpeed();

    /// The number of nodes in one cycle, and the distance walked in it.
    int GetWaypointCountAndDistance(float& outDistance) const;
    void PopulateNodeToNodeIndex();
    WaypointNode* GetFirstNodeInPath() const;
    WaypointNode* GetLastNodeInPath();
    WaypointNode* GetLastNodeInActualPath() const;

    void MoveObject();
    /// Heads back to the node it came from.
    void Reverse();
    void RunPathEndCallbacks() { OnPathEndedDelegates(); }

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void FitSpeedToTime();
    int CountWrapping(float& outDistance) const;
    bool ServeStartDelay();
    void TeleportBack();
    /// False when there is no node to go on to.
    bool Arrive();
    bool HoldAtNode();
    void EndCycle();
    float DelayAt(const WaypointNode* node) const;

    Ref<WaypointNode> _endingNode;  ///< Optional: where a cycle ends, if not at the chain's end.
    float _startDelay = 0.f;        ///< Seconds.

    Progress _now;
    bool _forceReverse = false;
    bool _hasBegun = false;
    int _nodesInPath = 0;
    float _pathDistance = -1.f;
    float _originalSpeed = 0.f;
    Vec3 _originalPosition{0.f};
    Ref<AbstractMover> _mover;
    Ref<WaypointNode> _cachedLastNodeInPath;
    std::vector<Ref<WaypointNode>> _nodeSequenceList;
    std::optional<State> _savedState;
};

}  // namespace game
