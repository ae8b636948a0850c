/*
 * Links path nodes into a chain and tells a walker which node comes next. BeginPlay sets the next
 * node's back link and fills the cached chain ends; GetNextNode follows a link while there is one
 * and turns to the loop mode at either end.
 */
#include "actors/movers/WaypointNode.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(WaypointNode, LevelSerializable);

void WaypointNode::Describe(Fields<WaypointNode>& fields) {
    fields.Add("_nextNode", &WaypointNode::NextNode)
        .Add("_previousNode", &WaypointNode::PreviousNode)
        .Add("_autoSetPrevious", &WaypointNode::_autoSetPrevious);
}

void WaypointNode::BeginPlay() {
    if (std::exchange(_alreadyInitialized, true)) return;
    if (_autoSetPrevious && NextNode) NextNode->PreviousNode = this;
    GetLastNodeInPath();
    GetFirstNodeInPath();
}

WaypointNode* WaypointNode::GetNextNode(WaypointLoopMode loopMode, bool isReversing, bool& shouldReverse) {
    shouldReverse = isReversing;
    if (WaypointNode* onward = isReversing ? PreviousNode : NextNode) return onward;
    if (loopMode == WaypointLoopMode::None) return nullptr;
    if (loopMode == WaypointLoopMode::Loop) return isReversing ? GetLastNodeInPath() : GetFirstNodeInPath();
    // What remains after this is a yoyo, or a jumping mode that runs backwards, and both turn
    // round. A lone node in a yoyo has neither link and gives null.
    if (loopMode != WaypointLoopMode::Yoyo && !isReversing) return GetFirstNodeInPath();
    shouldReverse = !isReversing;
    return isReversing ? NextNode : PreviousNode;
}

bool WaypointNode::IsReachable(const WaypointNode* otherNode, int& steps, float& outDistance) const {
    outDistance = 0.f;
    const WaypointNode* node = this;
    // On failure outDistance holds only the part walked so far, so use it only with a true result.
    // A node reaches itself in 0 steps.
    for (steps = 0; node != otherNode; ++steps, node = node->NextNode) {
        if (!node->NextNode) steps = -1;
        if (steps < 0 || steps == kLongestChain) return false;
        outDistance += node->DistanceTo(node->NextNode);
    }
    return true;
}

WaypointNode* WaypointNode::GetFirstNodeInPath() {
    if (_cachedFirstNodeInPath) return _cachedFirstNodeInPath;
    // By search, because the previous links are not all set until every node has begun.
    const std::vector<WaypointNode*> nodes = World::FindAll<WaypointNode>();
    WaypointNode* first = this;
    for (int steps = 0; steps < kLongestChain; ++steps) {
        // Each step back scans all nodes, which is why the result is cached.
        const auto before =
            std::ranges::find_if(nodes, [&](const WaypointNode* node) { return node->NextNode == first; });
        if (before == nodes.end()) break;
        first = *before;
    }
    return _cachedFirstNodeInPath = first;
}

WaypointNode* WaypointNode::GetLastNodeInPath() {
    if (!_cachedLastNodeInPath) _cachedLastNodeInPath = EndOf(&WaypointNode::NextNode);
    return _cachedLastNodeInPath;
}

WaypointNode* WaypointNode::EndOf(Ref<WaypointNode> WaypointNode::*link) {
    WaypointNode* node = this;
    for (int steps = 0; steps < kLongestChain && node->*link; ++steps) node = node->*link;
    return node;
}

}  // namespace game
