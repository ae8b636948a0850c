/*
 * Walks a chain of nodes by handing the mover one node after another as its destination.
 * Initialize has to run first: it counts the nodes, builds the sequence by which waits and cycles
 * are counted, and may fit the mover's speed to a set time. After that each update serves the
 * start delay, decides whether the mover may run, and calls MoveObject, which notices arrivals,
 * holds the object for waits and jumps, and sets the next leg. Arrive picks the next node, and
 * EndCycle applies the loop mode once the whole sequence has been visited.
 */
#include "actors/movers/WaypointFollower.h"

#include <numeric>

#include "actors/movers/DirectMover.h"
#include "actors/traps/TrapColliderScript.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "visuals/effects/EffectsTools.h"

namespace game {

REGISTER_COMPONENT(WaypointFollower, LevelSerializable);

void WaypointFollower::Describe(Fields<WaypointFollower>& fields) {
    fields.Add("_startingNode", &WaypointFollower::StartingNode)
        .Add("_endingNode", &WaypointFollower::_endingNode)
        .Add("_loopMode", &WaypointFollower::CurrentLoopMode, &WaypointFollower::SetCurrentLoopMode)
        .Add("_waypointDelay", &WaypointFollower::WaypointDelay)
        .Add("_useTime", &WaypointFollower::UseTime)
        .Add("_completePathTime", &WaypointFollower::CompletePathTime)
        .Add("_startDelay", &WaypointFollower::_startDelay)
        .Add("_pointsAreClose", &WaypointFollower::PointsAreClose)
        .Action("SetIsMovingCareful", &WaypointFollower::SetIsMovingCareful);
}

void WaypointFollower::Initialize(bool recalculateSpeed, bool recalculateDelay) {
    _now._initialLoopMode = _now._loopMode;
    _now._previousNode = _now._currentNode = StartingNode;
    _nodesInPath = GetWaypointCountAndDistance(_pathDistance);
    _originalPosition = GetTransform()->Position();
    _mover = Get<AbstractMover>();
    // Needs the node count from above. Missing waits become zeros, and a longer list is kept.
    if (recalculateDelay && std::ssize(WaypointDelay) < _nodesInPath) WaypointDelay.resize(_nodesInPath);
    PopulateNodeToNodeIndex();
    if (recalculateSpeed && _mover) {
        if (UseTime && CompletePathTime >= 0.f) FitSpeedToTime();
        _originalSpeed = _mover->Speed;
    }
    _hasBegun = true;
}

void WaypointFollower::FitSpeedToTime() {
    const float waits = std::reduce(WaypointDelay.begin(), WaypointDelay.end());
    // A yoyo waits on both ways, and its distance is already doubled. With 10 seconds, waits of 2
    // and a one-way path of 30 units, 6 seconds remain for 60 units, so the speed becomes 10.
    const float travelTime = CompletePathTime - waits * (_now._loopMode == LoopMode::Yoyo ? 2.f : 1.f);
    if (travelTime <= 0.f) {
        return Log::Warning("{} has no time left to travel in after its waits; it keeps its own speed",
                            GetObject()->Name());
    }
    CompletePathTime = travelTime;
    _mover->Speed = _pathDistance / travelTime;
}

int WaypointFollower::GetWaypointCountAndDistance(float& outDistance) const {
    outDistance = 0.f;
    if (!StartingNode) return 0;
    const WaypointNode* last = _endingNode ? _endingNode.Get() : GetLastNodeInActualPath();
    if (!_endingNode && last->NextNode) return WaypointNode::kLongestChain;  // The chain closes on itself.

    int links = 0;
    // Three nodes with legs of 3 and 4 give 2 links, so a count of 3 and a distance of 7. A yoyo
    // makes that 14, and a loop adds the way from the last node to the start.
    const int count = StartingNode->IsReachable(last, links, outDistance) ? links + 1 : CountWrapping(outDistance);
    if (_now._loopMode == LoopMode::Yoyo) outDistance *= 2.f;
    if (_now._loopMode == LoopMode::Loop) outDistance += last->DistanceTo(StartingNode);
    return count;
}

// Serves an ending node that next links alone do not reach, by going from the chain's end to its
// first node. In a chain A, B, C, D from C to B, the steps add 1 for D, 2 for the wrap to A and 1
// for B, which makes 4 nodes.
int WaypointFollower::CountWrapping(float& outDistance) const {
    outDistance = 0.f;
    int count = 0;
    for (const WaypointNode* node = StartingNode; node != _endingNode && count < WaypointNode::kLongestChain;) {
        const WaypointNode* next = node->NextNode ? node->NextNode.Get() : GetFirstNodeInPath();
        count += node->NextNode ? 1 : 2;
        outDistance += node->DistanceTo(next);
        node = next;
    }
    return count;
}

void WaypointFollower::PopulateNodeToNodeIndex() {
    _nodeSequenceList.clear();
    // Without a starting node the count is 0, so the loop is not entered and no null node is
    // followed.
    for (WaypointNode* node = StartingNode; std::ssize(_nodeSequenceList) < _nodesInPath;) {
        _nodeSequenceList.emplace_back(node);
        node = node->NextNode ? node->NextNode.Get() : GetFirstNodeInPath();
        if (node == StartingNode) break;
    }
}

WaypointNode* WaypointFollower::GetFirstNodeInPath() const {
    return StartingNode && _endingNode ? StartingNode->EndOf(&WaypointNode::PreviousNode) : StartingNode.Get();
}

WaypointNode* WaypointFollower::GetLastNodeInPath() {
    if (!_cachedLastNodeInPath) _cachedLastNodeInPath = GetLastNodeInActualPath();
    return _cachedLastNodeInPath;
}

WaypointNode* WaypointFollower::GetLastNodeInActualPath() const {
    return StartingNode ? StartingNode->EndOf(&WaypointNode::NextNode) : nullptr;
}

void WaypointFollower::SetIsMoving(bool isMoving) {
    _now._isMoving = isMoving;
    if (_mover) _mover->IsMoving = isMoving;
}

void WaypointFollower::SetIsMovingCareful(bool isMoving) {
    _now._isMoving = isMoving;
    // OnUpdate returns early during the start delay and would not switch the mover off again, so
    // it must not be started yet.
    if (_startDelay <= _now._startDelayElapsed) SetIsMoving(isMoving);
}

void WaypointFollower::ResetSpeed() {
    if (_mover) _mover->Speed = _originalSpeed;
}

void WaypointFollower::OnUpdate() {
    if (!_hasBegun || !ServeStartDelay() || !_mover) return;
    const bool mayMove = _now._isMoving && DelegatesCanMove();
    _mover->IsMoving = mayMove && !IsWaitingForDelayAtNode() && _now._moveObjectCalled;
    if (mayMove) MoveObject();
}

bool WaypointFollower::ServeStartDelay() {
    if (!_now._isMoving || _now._startDelayElapsed >= _startDelay) return true;
    _now._startDelayElapsed += Time::Delta();
    return _now._startDelayElapsed >= _startDelay;
}

void WaypointFollower::MoveObject() {
    if (!StartingNode || !_now._currentNode || !_mover) return;
    float lastLeg = glm::distance(GetTransform()->Position(), _now._currentNode->Position());
    float budget = _mover->Speed * Time::Delta();
    _now._moveObjectCalled = true;
    if (_now._requiredWaitTime > 0.f) _now._waitTimeElapsed += Time::Delta();
    if (IsWaitingForDelayAtNode()) return;
    // DirectMover adds a full frame to SpareTime, so one is taken off here. After a wait of 1
    // second, with 1.02 elapsed and frames of 0.05, SpareTime is -0.03 and the next step lasts
    // 0.02, just the time left over.
    if (_now._requiredWaitTime > 0.f)
        _mover->SpareTime = _now._waitTimeElapsed - _now._requiredWaitTime - Time::Delta();
    if (_now._loopMode == LoopMode::Teleport && _now._currentNode == StartingNode && _now._waitForTeleport)
        TeleportBack();
    _now._waitTimeElapsed = _now._requiredWaitTime = 0.f;

    // Legs of no length cost nothing, so the passes are bounded by the path as well as by the budget.
    for (int pass = 0; pass <= _nodesInPath; ++pass) {
        const float gap = glm::distance(GetTransform()->Position(), _now._currentNode->Position());
        if (gap <= DirectMover::kSamePlace && (!Arrive() || HoldAtNode())) return;
        const float leg = _now._previousNode->DistanceTo(_now._currentNode);
        // EndCycle or a listener may have stopped the follower during Arrive, and MoveTowards
        // would set a DirectMover going again.
        if (_now._isMoving) _mover->MoveTowards(_now._currentNode->Position());
        if (pass > 0) _mover->ForceMove();
        // From a node just reached, with a budget of 1 and close legs of 0.3, the budget goes 1,
        // 0.7, 0.4, 0.1, and the loop ends because 0.1 no longer exceeds a leg.
        budget -= std::exchange(lastLeg, leg);
        if (budget <= leg || !PointsAreClose) return;
    }
}

/// The time since the arrival counts towards the node's wait, or is made up for after the jump.
bool WaypointFollower::HoldAtNode() {
    const bool jumpsNext = _now._waitForTeleport && _now._currentNode == StartingNode;
    if (_now._requiredWaitTime <= 0.f && !jumpsNext) return false;
    _mover->IsMoving = false;
    _mover->SpareTime += Time::Delta();
    if (_now._requiredWaitTime > 0.f) _now._waitTimeElapsed = std::exchange(_mover->SpareTime, 0.f);
    return true;
}

void WaypointFollower::TeleportBack() {
    Log::Info("{} Teleporting enemy back", GetObject()->Name());
    GetTransform()->SetPosition(StartingNode->Position());
    EffectsTools::ResetTrail(GetObject());
    _now._waitForTeleport = false;
    RunPathEndCallbacks();
}

bool WaypointFollower::Arrive() {
    WaypointNode* reached = _now._currentNode;
    const bool cameRound = _now._loopMode == LoopMode::Loop && _now._loopEndReachCount > 0;
    const bool wasSentBack = _now._loopMode == LoopMode::Yoyo && _forceReverse;
    if (reached == StartingNode && (cameRound || wasSentBack)) RunPathEndCallbacks();
    // Only the node expected next counts. A yoyo over A, B, C counts 1, 2, 3 on the way out; on
    // the way back B is passed over and A counts as 1 of the next cycle.
    if (_now._currentNodeId < std::ssize(_nodeSequenceList) && _nodeSequenceList[_now._currentNodeId] == reached) {
        ++_now._currentNodeId;
    }

    bool shouldReverse = false;
    _now._previousNode = reached;
    _now._currentNode = reached->GetNextNode(_now._loopMode, _now._isReversing, shouldReverse);
    if (!_now._currentNode) return false;
    _now._isReversing = shouldReverse;
    _now._requiredWaitTime = DelayAt(reached);
    if (_now._currentNodeId == _nodesInPath) EndCycle();
    return true;
}

void WaypointFollower::EndCycle() {
    _now._currentNodeId = 0;
    // A mode set through SetCurrentLoopMode thus lasts until the cycle ends, or beyond it if the
    // follower was turned back.
    if (!_now._hasHitReverse) _now._loopMode = _now._initialLoopMode;
    _now._hasHitReverse = _forceReverse = false;
    switch (_now._loopMode) {
        case LoopMode::Yoyo:
            if (_now._isReversing) RunPathEndCallbacks();
            break;
        case LoopMode::Loop: ++_now._loopEndReachCount; break;
        // Only noted here; MoveObject makes the jump once any wait at the last node is over.
        case LoopMode::Teleport: _now._waitForTeleport = true; break;
        case LoopMode::DeferTeleport: RunPathEndCallbacks(); break;
        default: _now._isMoving = false; RunPathEndCallbacks();
    }
}

float WaypointFollower::DelayAt(const WaypointNode* node) const {
    const auto index = std::ranges::find(_nodeSequenceList, node, &Ref<WaypointNode>::Get) - _nodeSequenceList.begin();
    return index < std::ssize(_nodeSequenceList) && index < std::ssize(WaypointDelay) ? WaypointDelay[index] : 0.f;
}

void WaypointFollower::OnTriggerEnter(Collider& other) {
    const auto* fence = other.Get<TrapColliderScript>();
    if (fence && fence->linkedTrap->bIsActivated) Reverse();
}

void WaypointFollower::Reverse() {
    if (!_now._currentNode) return;
    _forceReverse = _now._hasHitReverse = true;
    // Nodes and direction flip together, as Arrive chooses the next node by _isReversing.
    std::swap(_now._currentNode, _now._previousNode);
    _now._isReversing = !_now._isReversing;
}

void WaypointFollower::SaveState() {
    // The mover's speed and destination are not included; DirectMover saves its own.
    _savedState = State{BaseRestartState(GetObject()), _now};
}

void WaypointFollower::RestoreState() {
    if (!_savedState) return;
    TransformTools::SetLocalTransformData(GetTransform(), _savedState->_transformData);
    _now = _savedState->progress;
}

}  // namespace game
