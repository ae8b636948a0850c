/*
 * Turns pointer, keyboard and gamepad input into the rotation of one circle of items. While the
 * pointer is held the circle follows it freely; a release, or a step from the keys, goes through
 * `Step`, which picks an item, starts a tween towards it and raises `OnReachSnap`. Dragging and
 * the tween drive the same rotation, so each kills the running tween before it takes over. The
 * drag's state outlasts the release for a moment, because doors ask about it afterwards.
 */
#include "levelselect/circles/CircleSwipeController.h"

#include "core/tween/DelayedCalls.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr float kTurnTime = 0.25f;
// A shift of 3 world units turns the circle by 6 degrees.
constexpr float kDegreesPerUnit = 2.f;
/// Seconds after a release in which a door can still ask whether it was a tap.
constexpr float kPressAfterlife = 0.1f;

}  // namespace

REGISTER_COMPONENT(CircleSwipeController);

void CircleSwipeController::Describe(Fields<CircleSwipeController>& fields) {
    using Self = CircleSwipeController;
    fields.Add("_isEnabled", &Self::IsEnabled)
        .Add("_currentCircularSelector", &Self::_currentCircularSelector)
        .Add("_bottomXBound", &Self::BottomXBound)
        .Add("_topXBound", &Self::TopXBound)
        .Add("_cameraSnapPositions", &Self::CameraSnapPositions)
        .Add("_shouldSnap", &Self::_shouldSnap)
        .Add("_touchThreshold", &Self::_touchThreshold)
        .Add("_maxShift", &Self::_maxShift)
        .Add("_minScrollDistance", &Self::_minScrollDistance)
        .Add("_maxHeldDownTime", &Self::_maxHeldDownTime);
}

void CircleSwipeController::Enable(bool enabled) {
    if (CircleSwipeController* control = Instance()) control->IsEnabled = enabled;
}

CircularLevelSelect* CircleSwipeController::CurrentCircle() {
    return Instance() ? Instance()->CurrentCircularSelector() : nullptr;
}

void CircleSwipeController::TakeOver(CircularLevelSelect* circle) {
    if (Instance()) Instance()->SetCurrentCircularSelector(circle);
    Enable(true);
}

// Both events are cleared completely, so listeners that others added are dropped along with the
// former circle. A null circle leaves the events empty, and `HasItems` then keeps input from being
// handled.
void CircleSwipeController::SetCurrentCircularSelector(CircularLevelSelect* circle) {
    _currentCircularSelector = circle;
    EventSystem::SetSelected(nullptr);
    OnReachSnap.Clear();
    OnPressEnter.Clear();
    if (!circle) return;
    OnReachSnap.Subscribe(circle, &CircularLevelSelect::OnSnapToItem);
    OnPressEnter.Subscribe(circle, &CircularLevelSelect::OnPressEnter);
}

void CircleSwipeController::OnStart() {
    // A circle that is already set wins; the search through the scene is only the fallback.
    SetCurrentCircularSelector(_currentCircularSelector ? _currentCircularSelector.Get()
                                                        : World::Find<CircularLevelSelect>());
}

void CircleSwipeController::OnUpdate() {
    if (IsEnabled && HasItems() && !UIDisplayScript::IsInputBlocked()) HandleInput();
}

bool CircleSwipeController::HasItems() const {
    return _currentCircularSelector && _currentCircularSelector->ItemCount() > 0;
}

void CircleSwipeController::HandleInput() {
    // A second finger suspends pressing, dragging and releasing, while the time count, the steps
    // and "Enter" below carry on.
    if (Input::Touches().size() < 2) {
        if (Input::MousePressed()) {
            _drag.Press();
        } else if (_drag.IsHeldDown() && Input::MouseHeld()) {
            FollowPointer();
        } else if (_drag.IsHeldDown() && Input::MouseReleased()) {
            SetSlowRelease(_shouldSnap);
            // The held status is reset late, so that a door handling the same release can still
            // learn from `IsHeldDown` whether it was a tap.
            TweenUtilities::RunAfterDelay(
                this,
                [this] {
                    // A new press may have begun during the delay, and its drag must not be reset
                    // by the old release.
                    if (!Input::MouseHeld()) ResetHeldStatus();
                },
                kPressAfterlife);
        }
    }
    _drag.CountTime();
    if (const int step = _steps.Poll(StepRepeater::Axes::Horizontal).x) MoveToAdjacentItem(_shouldSnap, step < 0);
    if (Input::Pressed("Enter")) OnPressEnter();
}

// Until the whole travel exceeds `_minScrollDistance` the circle stays still, so a slightly
// unsteady tap doesn't turn it.
void CircleSwipeController::FollowPointer() {
    if (_drag.WorldTravel() > _minScrollDistance) {
        const float shift = _drag.Shift(_maxShift).x;
        _turn.Kill();
        // Positive angles run anticlockwise, so the minus sign makes the top of the circle follow
        // the pointer: a drag to the right turns it clockwise.
        _currentCircularSelector->GetTransform()->Rotate(-shift * kDegreesPerUnit);
        if (std::abs(shift) >= _touchThreshold) IsMoving = true;
    }
    _drag.CatchUp();
}

void CircleSwipeController::SetSlowRelease(bool snap) {
    PlayUiSound(SoundManager::SOUND_MENU_SWIPE);
    const float travel = _drag.ViewportTravel().x;
    // With the default of 0.4, a swipe must cross more than 0.2 of the view. Leftwards brings up
    // the next item, which stands clockwise of the current one. A shorter swipe steps by 0, which
    // still turns the circle back to its current item.
    if (snap) Step(std::abs(travel) > _minScrollDistance / 2.f ? (travel < 0.f ? 1 : -1) : 0);
}

void CircleSwipeController::MoveToAdjacentItem(bool snap, bool isLeft) {
    if (snap) Step(isLeft ? -1 : 1);
}

void CircleSwipeController::Step(int items) {
    if (!HasItems()) return;
    CircularLevelSelect& circle = *_currentCircularSelector;
    const int count = circle.ItemCount();
    // Wraps round at both ends. A remainder keeps its sign in C++, hence the second one: with 10
    // items, going back from item 0 gives -1, then 9.
    CurrentSnapPosition = circle.CurrentSelectedIndex = ((circle.CurrentSelectedIndex + items) % count + count) % count;
    SetRotationToCurrent();
    // Raised even for a step of 0. The point passed is the camera's position, not the item's.
    OnReachSnap(CurrentSnapPosition, MenuCamera::Get().GetTransform()->Position());
}

void CircleSwipeController::SetRotationToCurrent() {
    if (!HasItems()) return;
    const CircularLevelSelect& circle = *_currentCircularSelector;
    _turn.Kill();
    // The target is the item's absolute angle, so whatever turn a drag left over is undone as
    // well.
    _turn = Tweens::Rotate(circle.GetTransform(), circle.GetAngleOfItem(circle.CurrentSelectedIndex), kTurnTime);
}

float CircleSwipeController::GetCurrentAngle() const {
    // Adding 360 first lifts negative angles into range: -90 becomes 270.
    return _currentCircularSelector ? std::fmod(_currentCircularSelector->GetTransform()->Angle() + 360.f, 360.f) : 0.f;
}

bool CircleSwipeController::IsHeldDown() const {
    Log::Info("[CSC] {}", _drag.WorldTravel());
    // Either a long hold or enough travel rules out a tap, so a motionless press stops being one
    // after `_maxHeldDownTime`.
    return _drag.HeldDownTime() >= _maxHeldDownTime || _drag.WorldTravel() > _minScrollDistance;
}

Transform* CircleSwipeController::GetClosestSnap(Vec3 point, int& index) const {
    index = MenuCamera::ClosestOf(CameraSnapPositions, point);
    return index < 0 ? nullptr : CameraSnapPositions[index].Get();
}

}  // namespace game
