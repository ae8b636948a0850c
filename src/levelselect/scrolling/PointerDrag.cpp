/*
 * Records where a press began, both in the world and in the view, because the world point under
 * the pointer shifts as the camera moves but the place in the view does not.
 */
#include "levelselect/scrolling/PointerDrag.h"

#include "engine/input/Input.h"
#include "levelselect/MenuCamera.h"

namespace game {

Vec2 PointerDrag::InViewport() {
    return MenuCamera::Get().WorldToViewport(InWorld());
}

Vec2 PointerDrag::InWorld() {
    return MenuCamera::Get().ScreenToWorld(Input::MousePosition());
}

void PointerDrag::Press() {
    // Both points start out equal, so a new press begins with no shift left over from the last.
    _touchStartPosition = _lastTouchPosition = InWorld();
    _touchStartViewportPosition = InViewport();
    _isHeldDown = true;
    _heldDownTime = 0.f;
}

void PointerDrag::CountTime() {
    if (_isHeldDown) _heldDownTime += Time::Delta();
}

}  // namespace game
