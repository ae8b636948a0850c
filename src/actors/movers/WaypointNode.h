/// One point of a path. Nodes link into a chain, which followers walk.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace game {

/// What a follower does at the end of its chain.
enum class WaypointLoopMode {
    None,           ///< Rests there.
    Yoyo,           ///< Turns back.
    Loop,           ///< Walks on to the first node.
    Teleport,       ///< Jumps to the first node.
    DeferTeleport,  ///< Reports the end, and leaves the jump to whoever listens.
};

class WaypointNode : public LevelSerializable {
public:
    /// Every walk along a chain gives up after this many links, as a chain may close on itself.
    static constexpr int kLongestChain = 2000;

    static void Describe(Fields<WaypointNode>& fields);

    Ref<WaypointNode> NextNode;
    Ref<WaypointNode> PreviousNode;

    int SerializableOrder() const override { return -150; }
    void BeginPlay() override;

    Vec3 Position() const { return GetTransform()->Position(); }
    float DistanceTo(const WaypointNode* other) const { return glm::distance(Position(), other->Position()); }

    /// The node to head for after this one, if any, and whether that is against the chain's direction.
    WaypointNode* GetNextNode(WaypointLoopMode loopMode, bool isReversing, bool& shouldReverse);
    /// By next links alone. `steps` is -1 when the chain ends first.
    bool IsReachable(const WaypointNode* otherNode, int& steps, float& outDistance) const;
    WaypointNode* GetFirstNodeInPath();
    WaypointNode* GetLastNodeInPath();
    /// The last node reached by following `link` from this one.
    WaypointNode* EndOf(Ref<WaypointNode> WaypointNode::*link);

private:
    bool _autoSetPrevious = true;
    bool _alreadyInitialized = false;
    Ref<WaypointNode> _cachedFirstNodeInPath;
    Ref<WaypointNode> _cachedLastNodeInPath;
};

}  // namespace game
