/*
 * Moves the menu camera vertically with the pointer while it is held, then glides it on release,
 * either to a snap point or freely by the length of the drag. `OnUpdate` feeds one `PointerDrag`
 * through press, hold and release, and the glide tween is kept so that the next press can stop it.
 * `CurrentSnapPosition` is the page that steps count from, and `TurnPages` keeps it within the
 * list.
 */
#include "levelselect/scrolling/MenuLevelSelectController.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "levelselect/MenuCamera.h"

namespace game {
namespace {

constexpr float kReleaseTime = 0.5f;
constexpr float kJumpTime = 0.6f;
constexpr float kStepSpeed = 100.f;  ///< World units a second.

}  // namespace

REGISTER_COMPONENT(MenuLevelSelectController);

void MenuLevelSelectController::Describe(Fields<MenuLevelSelectController>& fields) {
    using Self = MenuLevelSelectController;
    fields.Add("_isEnabled", &Self::IsEnabled)
        .Add("_bottomYBound", &Self::BottomYBound)
        .Add("_topYBound", &Self::TopYBound)
        .Add("_cameraSnapPositions", &Self::CameraSnapPositions)
        .Add("_shouldSnap", &Self::_shouldSnap)
        .Add("_cameraShiftSpeed", &Self::_cameraShiftSpeed)
        .Add("_touchThreshold", &Self::_touchThreshold)
        .Add("_maxShift", &Self::_maxShift)
        .Add("_minScrollDistance", &Self::_minScrollDistance);
}

void MenuLevelSelectController::Enable(bool enabled) {
    if (MenuLevelSelectController* scroller = Instance()) scroller->IsEnabled = enabled;
}

Transform* MenuLevelSelectController::GetClosestSnap(Vec3 point, int& index) const {
    index = MenuCamera::ClosestOf(CameraSnapPositions, point);
    return index < 0 ? nullptr : CameraSnapPositions[index].Get();
}

void MenuLevelSelectController::OnUpdate() {
    // A press that became a drawing must not end as a swipe.
    IsEnabled ? HandleInput() : _drag.Release();
}

void MenuLevelSelectController::HandleInput() {
    if (Input::MousePressed()) {
        _dragTween.Kill();
        _drag.Press();
    } else if (_drag.IsHeldDown() && Input::MouseHeld()) {
        FollowPointer();
    } else if (_drag.IsHeldDown()) {
        // Releasing clears only the held flag and the time. The starting point stays, and
        // `SetSlowRelease` still measures its travel from it.
        _drag.Release();
        SetSlowRelease(_shouldSnap);
    }
}

void MenuLevelSelectController::FollowPointer() {
    const float shift = _drag.Shift(_maxShift).y;
    const Vec2 from = MenuCamera::Position();
    // The camera moves against the pointer, so the world seems to stick to it: a shift of 1 takes
    // the camera from y 10 to 9. The clamp needs `BottomYBound` to be no greater than `TopYBound`.
    MenuCamera::Get().GetTransform()->SetPosition(Vec2(from.x, std::clamp(from.y - shift, BottomYBound, TopYBound)));
    // Returning before `CatchUp` keeps the old reference point, so a pointer that has pulled past
    // the bound must come back to that point before the camera moves again.
    if ((shift > 0.f && from.y <= BottomYBound) || (shift < 0.f && from.y >= TopYBound)) return;
    if (std::abs(shift) >= _touchThreshold) IsMoving = true;
    _drag.CatchUp();
}

Vec3 MenuLevelSelectController::TurnPages(int steps) {
    // Needs at least one snap point: with none, the upper limit would be -1, below the lower one.
    // Callers check this first.
    CurrentSnapPosition = std::clamp(CurrentSnapPosition + steps, 0, MaxRightScrollableIndex());
    return CameraSnapPositions[CurrentSnapPosition]->Position();
}

void MenuLevelSelectController::SetSlowRelease(bool snap) {
    const float travel = _drag.ViewportTravel().y;
    Vec2 target = MenuCamera::Position();
    if (snap && !CameraSnapPositions.empty()) {
        // Dragging down gives a negative travel and the next page up. With a threshold of 0.4, a
        // travel of -0.5 steps by 1, while 0.3 steps by 0 and glides back to the current page.
        const Vec3 point = TurnPages(std::abs(travel) > _minScrollDistance ? (travel < 0.f ? 1 : -1) : 0);
        // Raised as the glide begins, not when it arrives, and also when the page stays the same.
        OnReachSnap(CurrentSnapPosition, point);
        target = point;
    } else {
        target.y = std::clamp(target.y - travel * _cameraShiftSpeed, BottomYBound, TopYBound);
    }
    _dragTween = MenuCamera::MoveTo(target, kReleaseTime).SetEase(Ease::OutCubic);
}

void MenuLevelSelectController::SetCameraPosition() {
    const float travel = _drag.ViewportTravel().y;
    // Without any travel there is no direction to step in.
    if (travel == 0.f || CameraSnapPositions.empty()) return;
    const Vec2 target = TurnPages(travel < 0.f ? 1 : -1);
    // The duration grows with the distance, for a steady average speed: 20 units take 0.2 seconds.
    MenuCamera::MoveTo(target, std::abs(MenuCamera::Position().y - target.y) / kStepSpeed).OnComplete(this, [this] {
        SetNotMoving();
    });
}

void MenuLevelSelectController::SetCameraPosition(int index) {
    // With no snap points the highest index is -1, so every index is refused and `TurnPages` is
    // not reached.
    if (index < 0 || index > MaxRightScrollableIndex()) return;
    MenuCamera::MoveTo(TurnPages(index - CurrentSnapPosition), kJumpTime);
}

}  // namespace game
