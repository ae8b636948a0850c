/// Pages the camera sideways between snap points: by drag, swipe, a tap near the edge, keyboard and gamepad.
#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "levelselect/scrolling/MenuSelectable.h"
#include "levelselect/scrolling/PointerDrag.h"
#include "levelselect/scrolling/StepRepeater.h"

namespace game {

class MenuLevelSelectHorizontal : public Component {
public:
    using SnappedDelegate = Event<int /*snapIndex*/, Vec3 /*snapPoint*/>;

    static constexpr float ScrollHoldCooldown = 0.15f;  ///< Seconds between the steps of a held key.
    static constexpr float kPageTime = 0.5f;            ///< Seconds that turning a page takes.

    static void Describe(Fields<MenuLevelSelectHorizontal>& fields);

    /// Left to right, and equally spaced.
    const std::vector<Ref<Transform>>& CameraSnapPositions() const { return _cameraSnapPositions; }
    void SetCameraSnapPositions(std::vector<Ref<Transform>> positions);
    int SnapCount() const { return static_cast<int>(_cameraSnapPositions.size()); }
    int MaxRightScrollableIndex() const { return SnapCount() - 1; }
    /// The nearest of them to a point, with its index; null when there are none.
    Transform* GetClosestSnap(Vec3 point, int& index) const;

    int CurrentSnapPosition() const { return _currentSnapPosition; }
    /// Raises `OnReachSnap`, and leaves the camera where it is. A page that does not exist is refused.
    void SetCurrentSnapPosition(int index);
    void RunSnapDelegates(int index, Vec3 point) { OnReachSnap(index, point); }

    MenuSelectable* CurrentSelectable() const { return _currentSelectable; }
    /// Gives a selectable item the focus, and leaves the camera where it is.
    void SetCurrentSelectable(MenuSelectable* item);

    bool IsMoving() const { return _dragTween.IsPlaying(); }
    /// False when a release now would be a tap: the camera rests on a page, and the press was short and still.
    bool IsHeldDown() const;

    /// The press that is down was meant for a button, and its release is no swipe.
    void ForgetPress() { _drag.Release(); }
    /// Ends a drag: the camera glides to the page that it asks for.
    void SetSlowRelease(bool snap, float snapTime, std::optional<float> xChangeOverride = {});
    void MoveToAdjacentPage(bool snap, bool isLeft, float tweenDuration);
    void MoveToAdjacentItem(bool snap, BeeScript::Direction direction);
    /// Settles the camera on a page, if it is held or stranded between two.
    void CompleteTweensOnInterrupt();
    void MoveToClosestItem(float /*snapTime*/, std::optional<BeeScript::Direction> /*directionOverride*/ = {}) {
        CompleteTweensOnInterrupt();
    }

    bool IsEnabled = false;         ///< Whether it takes input. It measures its distances either way.
    bool FreeScrollEnabled = true;  ///< On a wide screen, a release goes to the nearest page however far that is.
    float LeftXBound = 0.f, RightXBound = 0.f;
    /// For each page: 0 with the camera on it, 1 from a page away.
    std::vector<float> DistanceToSnap, SharedDistanceToSnap;

    SnappedDelegate OnReachSnap;
    Event<> OnPressEnter;

private:
    void OnCreate() override { SetCurrentSnapPosition(_initialSnapPosition); }
    void OnStart() override;
    void OnUpdate() override;

    void UpdateDistances();
    void HandleExpansion();
    void HandleInput();
    /// False when the camera is at the bound that the pointer pulls it past.
    bool FollowPointer();
    void ScrollPageInput();
    void ScrollItemInput();

    float SwipeDistance() const;
    float ReleaseTravel() const;
    void GlideToPage(int page, float duration);
    void GlideBy(float distance, float duration);
    void Glide(Vec2 target, float duration);

    std::vector<Ref<Transform>> _cameraSnapPositions;
    int _initialSnapPosition = 0;
    bool _shouldSnap = true;
    float _cameraShiftSpeed = 1.f;    ///< Without snapping: world units of glide for each view width of travel.
    float _maxShift = 5.f;            ///< World units in one frame of a drag.
    float _minScrollDistance = 0.4f;  ///< View widths that make a swipe; half that on a wide screen.
    float _maxHeldDownTime = 0.6f;
    bool _allowClickOnSide = false;
    float _maxClickThreshold = 0.02f;      ///< View widths.
    bool _expandFocusedTransform = false;  ///< Snap points grow as the camera nears them.
    float _expandDistance = 1.5f;
    float _maxExpandedScale = 1.5f;

    int _currentSnapPosition = 0;
    Ref<MenuSelectable> _currentSelectable;
    PointerDrag _drag;
    StepRepeater _steps{ScrollHoldCooldown};
    Tween _dragTween;
};

}  // namespace game
