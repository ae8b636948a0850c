/// Keeps a trail from streaking across the level when its object jumps.
#pragma once

#include "core/Prelude.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

/// Clears the trail, and gives it its length back half a second later.
inline void PauseTrail(TrailRenderer& trail) {
    constexpr float kPauseSeconds = 0.5f;
    // A pause that is still running would be remembered as the trail's length.
    Tweens::Complete(&trail, InnerCallbacks::Run);
    const float lifetime = std::exchange(trail.Time, 0.f);
    trail.Clear();
    Tweens::Sequence(&trail).AppendInterval(kPauseSeconds).AppendCallback([&trail, lifetime] {
        trail.Time = lifetime;
    });
}

}  // namespace game
