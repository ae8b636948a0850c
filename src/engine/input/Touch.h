/// One finger on the screen, as it stands in the current frame.
#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  ///< The same from Began to Ended.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.f};       ///< Pixels from the lower left corner of the screen.
    Vec2 deltaPosition{0.f};  ///< Pixels moved since the previous frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
