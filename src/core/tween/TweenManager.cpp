#include "core/tween/TweenManager.h"

#include <map>

#include "engine/scene/World.h"

namespace game::TweenManager {
namespace {

std::map<std::string, Sequence> _tweenMap;

const FrameTask resetTask{Phase::Reset, [] { _tweenMap.clear(); }};

}  // namespace

bool AddTween(const std::string& tweenName, const Sequence& tween) {
    if (!_tweenMap.try_emplace(tweenName, tween).second) {
        Log::Info("[TweenManager] Tween {} could not be added as it already exists", tweenName);
        return false;
    }
    tween.AppendCallback([tweenName] { RemoveTween(tweenName); });
    return true;
}

Sequence GetTween(const std::string& tweenName) {
    const auto found = _tweenMap.find(tweenName);
    return found == _tweenMap.end() ? Sequence() : found->second;
}

void RemoveTween(const std::string& tweenName) {
    _tweenMap.erase(tweenName);
}

}  // namespace game::TweenManager
