/// Turns the current circle from item to item, by drag, swipe, keyboard and gamepad, and presses its item on "Enter".
#pragma once

#include "engine/tween/Tween.h"
#include "levelselect/OnePerScene.h"
#include "levelselect/scrolling/PointerDrag.h"
#include "levelselect/scrolling/StepRepeater.h"

namespace game {

class CircularLevelSelect;

/// Without a circle, or with an empty one, nothing turns.
class CircleSwipeController : public OnePerScene<CircleSwipeController> {
public:
    using SnappedDelegate = Event<int /*snapIndex*/, Vec3 /*snapPoint*/>;

    static void Describe(Fields<CircleSwipeController>& fields);

    // These act on the scene's control, if it has one.
    static void Enable(bool enabled);
    static CircularLevelSelect* CurrentCircle();
    /// Hands it a circle to turn, and enables it.
    static void TakeOver(CircularLevelSelect* circle);

    CircularLevelSelect* CurrentCircularSelector() const { return _currentCircularSelector; }
    /// The circle becomes the only subscriber of both events.
    void SetCurrentCircularSelector(CircularLevelSelect* circle);
    /// From 0 to 360.
    float GetCurrentAngle() const;

    void SetSlowRelease(bool snap);
    void MoveToAdjacentItem(bool snap, bool isLeft);
    void SetRotationToCurrent();

    /// False when a release now would be a tap.
    bool IsHeldDown() const;
    void ResetHeldStatus() { _drag.Release(); }
    void SetNotMoving() { IsMoving = false; }

    int MaxRightScrollableIndex() const { return static_cast<int>(CameraSnapPositions.size()) - 1; }
    /// The snap point nearest to a point, with its index; null when there are none.
    Transform* GetClosestSnap(Vec3 point, int& index) const;
    void RunSnapDelegates(int index, Vec3 point) { OnReachSnap(index, point); }

    bool IsEnabled = false;  ///< Whether it takes input.
    bool IsMoving = false;
    float BottomXBound = 0.f, TopXBound = 0.f;
    std::vector<Ref<Transform>> CameraSnapPositions;
    int CurrentSnapPosition = 0;

    SnappedDelegate OnReachSnap;
    Event<> OnPressEnter;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnUpdate() override;
    void HandleInput();
    void FollowPointer();
    bool HasItems() const;
    void Step(int items);

    bool _shouldSnap = true;
    float _touchThreshold = 10.f;     ///< World units in one frame that count as moving.
    float _maxShift = 5.f;            ///< World units in one frame of a drag.
    float _minScrollDistance = 0.4f;  ///< World units that begin a drag; half as many view widths make a swipe.
    float _maxHeldDownTime = 0.8f;

    Ref<CircularLevelSelect> _currentCircularSelector;
    PointerDrag _drag;
    StepRepeater _steps{0.4f};
    Tween _turn;
};

}  // namespace game
