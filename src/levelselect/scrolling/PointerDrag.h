/// Follows one press of the pointer, for a scroller.
#pragma once

#include "core/Prelude.h"

namespace game {

class PointerDrag {
public:
    /// Where the pointer is now, from 0 to 1 across the view.
    static Vec2 InViewport();
    static Vec2 InWorld();

    void Press();
    void Release() { _isHeldDown = false, _heldDownTime = 0.f; }
    /// Once a frame.
    void CountTime();
    /// Takes the pointer's place as the one that the next shift is measured from. Call it after moving the camera.
    void CatchUp() { _lastTouchPosition = InWorld(); }

    bool IsHeldDown() const { return _isHeldDown; }
    float HeldDownTime() const { return _heldDownTime; }
    /// World units since `CatchUp`, at most `limit` along each axis.
    Vec2 Shift(float limit) const { return glm::clamp(InWorld() - _lastTouchPosition, -limit, limit); }
    float WorldTravel() const { return glm::distance(_touchStartPosition, _lastTouchPosition); }
    Vec2 ViewportTravel() const { return InViewport() - _touchStartViewportPosition; }

private:
    Vec2 _touchStartPosition{0.f}, _lastTouchPosition{0.f};
    Vec2 _touchStartViewportPosition{0.f};
    bool _isHeldDown = false;
    float _heldDownTime = 0.f;
};

}  // namespace game
