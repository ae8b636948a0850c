/// Base of the screens that answer swipes. Telling a swipe from a tap is left to the derived class.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/window/Screen.h"

namespace game {

class AbstractGestureListener : public Component {
public:
    virtual bool DoSwipeRight() = 0;
    virtual bool DoSwipeUp() = 0;
    virtual bool DoSwipeLeft() = 0;
    virtual bool DoSwipeDown() = 0;

protected:
    /// Truncated to whole pixels: a screen 1081 high gives 216, as one 1080 high does.
    void OnStart() override {
        dragDistance = static_cast<float>(Screen::Height() * kSwipePercent / 100);  // NOLINT(bugprone-integer-division)
    }

    Vec3 fp{0.f}, lp{0.f};     ///< The first and the last point of a gesture.
    float dragDistance = 0.f;  ///< Pixels that a touch must travel to be a swipe.
    std::vector<Vec3> touchPositions;

private:
    static constexpr int kSwipePercent = 20;  ///< Of the screen's height.
};

}  // namespace game
