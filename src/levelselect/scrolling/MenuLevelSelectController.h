/// Pages the camera up and down between the worlds of the walking menu, by drag and swipe.
#pragma once

#include "engine/tween/Tween.h"
#include "levelselect/OnePerScene.h"
#include "levelselect/scrolling/PointerDrag.h"

namespace game {

class MenuLevelSelectController : public OnePerScene<MenuLevelSelectController> {
public:
    using SnappedDelegate = Event<int /*snapIndex*/, Vec3 /*snapPoint*/>;

    static void Describe(Fields<MenuLevelSelectController>& fields);

    /// Switches the scene's scroller, if it has one.
    static void Enable(bool enabled);

    int MaxRightScrollableIndex() const { return static_cast<int>(CameraSnapPositions.size()) - 1; }
    /// The snap point nearest to a point, with its index; null when there are none.
    Transform* GetClosestSnap(Vec3 point, int& index) const;
    void RunSnapDelegates(int index, Vec3 point) { OnReachSnap(index, point); }

    /// Ends a drag: the camera glides to the world that it asks for.
    void SetSlowRelease(bool snap);
    /// Moves one world in the direction that the pointer has dragged, however little.
    void SetCameraPosition();
    void SetCameraPosition(int index);
    void SetNotMoving() { IsMoving = false; }

    bool IsEnabled = false;  ///< Whether it takes input.
    bool IsMoving = false;
    float BottomYBound = 0.f, TopYBound = 0.f;
    std::vector<Ref<Transform>> CameraSnapPositions;  ///< From the bottom up.
    int CurrentSnapPosition = 0;
    SnappedDelegate OnReachSnap;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnUpdate() override;
    void HandleInput();
    void FollowPointer();
    /// Makes the page that many steps away the current one, and returns its place.
    Vec3 TurnPages(int steps);

    bool _shouldSnap = true;
    float _cameraShiftSpeed = 1.f;    ///< Without snapping: world units of glide for each view height of travel.
    float _touchThreshold = 10.f;     ///< World units in one frame that count as moving.
    float _maxShift = 5.f;            ///< World units in one frame of a drag.
    float _minScrollDistance = 0.4f;  ///< View heights that make a swipe.

    PointerDrag _drag;
    Tween _dragTween;
};

}  // namespace game
