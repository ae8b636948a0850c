/// Gives a running sequence a name, so that another component can find it.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace game::TweenManager {

/// The name is freed when the sequence reaches its end, but not when it is killed. False when the name is taken.
bool AddTween(const std::string& tweenName, const Sequence& tween);

/// An empty handle when the name is not registered.
Sequence GetTween(const std::string& tweenName);

/// Frees the name; the sequence runs on.
void RemoveTween(const std::string& tweenName);

}  // namespace game::TweenManager
