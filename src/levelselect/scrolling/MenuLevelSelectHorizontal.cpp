/*
 * Turns pointer drags, edge taps and direction steps into sideways camera movement. Each frame it
 * first measures how far the camera is from every page, then, if enabled, handles input and the
 * growth of snap points. Input ends in one of two glides: `GlideToPage`, which changes the current
 * page and raises `OnReachSnap`, or `GlideBy`, which moves freely between the bounds and does
 * neither. Both go through `Glide`, which keeps a single tween. While an item has the focus, steps
 * move that focus, and the pages follow it.
 */
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"

#include "core/tools/GeneralTools.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "levelselect/MenuCamera.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr float kSideTapZone = 0.15f;  ///< View widths from either edge.
constexpr float kSwipeMargin = 0.1f;   ///< By how much a made-up swipe passes the shortest real one.
constexpr float kRestDistance = 0.3f;  ///< World units from a snap point.

BeeScript::Direction DirectionOf(IVec2 step) {
    using enum BeeScript::Direction;
    // The x axis wins over y. The step must not be zero, which would come out as `DOWN`.
    if (step.x != 0) return step.x > 0 ? RIGHT : LEFT;
    return step.y > 0 ? UP : DOWN;
}

}  // namespace

REGISTER_COMPONENT(MenuLevelSelectHorizontal);

void MenuLevelSelectHorizontal::Describe(Fields<MenuLevelSelectHorizontal>& fields) {
    using Self = MenuLevelSelectHorizontal;
    fields.Add("_isEnabled", &Self::IsEnabled)
        .Add("_cameraSnapPositions", &Self::CameraSnapPositions, &Self::SetCameraSnapPositions)
        .Add("_initialSnapPosition", &Self::_initialSnapPosition)
        .Add("_leftXBound", &Self::LeftXBound)
        .Add("_rightXBound", &Self::RightXBound)
        .Add("_shouldSnap", &Self::_shouldSnap)
        .Add("_freeScrollEnabled", &Self::FreeScrollEnabled)
        .Add("_cameraShiftSpeed", &Self::_cameraShiftSpeed)
        .Add("_maxShift", &Self::_maxShift)
        .Add("_minScrollDistance", &Self::_minScrollDistance)
        .Add("_maxHeldDownTime", &Self::_maxHeldDownTime)
        .Add("_allowClickOnSide", &Self::_allowClickOnSide)
        .Add("_maxClickThreshold", &Self::_maxClickThreshold)
        .Add("_expandFocusedTransform", &Self::_expandFocusedTransform)
        .Add("_expandDistance", &Self::_expandDistance)
        .Add("_maxExpandedScale", &Self::_maxExpandedScale);
}

void MenuLevelSelectHorizontal::SetCameraSnapPositions(std::vector<Ref<Transform>> positions) {
    _cameraSnapPositions = std::move(positions);
    // Keeps one distance for each page, so that an index below `SnapCount` is valid in both lists.
    // The zeros stand until the next `UpdateDistances`.
    DistanceToSnap.assign(_cameraSnapPositions.size(), 0.f);
    SharedDistanceToSnap = DistanceToSnap;
}

Transform* MenuLevelSelectHorizontal::GetClosestSnap(Vec3 point, int& index) const {
    index = MenuCamera::ClosestOf(_cameraSnapPositions, point);
    return index < 0 ? nullptr : _cameraSnapPositions[index].Get();
}

void MenuLevelSelectHorizontal::SetCurrentSnapPosition(int index) {
    // With no snap points even index 0 is refused, which is what `OnCreate` meets if the positions
    // are set later.
    if (index < 0 || index >= SnapCount()) {
        Log::Info("[MLSH] Cannot set snap position, out of bounds {}", SnapCount());
        return;
    }
    _currentSnapPosition = index;
    OnReachSnap(index, _cameraSnapPositions[index]->Position());
}

void MenuLevelSelectHorizontal::SetCurrentSelectable(MenuSelectable* item) {
    if (!item || !item->IsSelectable) return;
    // The old item is told before the new one. Choosing the same item again deselects and then
    // reselects it.
    if (_currentSelectable) _currentSelectable->OnDeselected();
    item->OnSelected();
    _currentSelectable = item;
}

void MenuLevelSelectHorizontal::OnStart() {
    // An item that got the focus before the start has already had this call from
    // `SetCurrentSelectable`, so its `OnSelected` must stand being called twice.
    if (_currentSelectable) _currentSelectable->OnSelected();
}

void MenuLevelSelectHorizontal::OnUpdate() {
    // Runs even when input is off, because `FadeInOnScroll` reads these distances to place its
    // objects.
    UpdateDistances();
    if (!IsEnabled) return;
    HandleInput();
    HandleExpansion();
}

void MenuLevelSelectHorizontal::UpdateDistances() {
    // One page alone gives no spacing to divide by, so its distance stays at 0.
    if (SnapCount() < 2) return;
    const float page = _cameraSnapPositions[1]->Position().x - _cameraSnapPositions[0]->Position().x;
    const float cameraX = MenuCamera::Position().x;
    for (int i = 0; i < SnapCount(); ++i) {
        // The gap between the first two pages serves for all of them. With pages at 0, 10 and 20
        // and the camera at 4, the distances are 0.4, 0.6 and 1, the last cut down from 1.6.
        DistanceToSnap[i] = Clamp01(std::abs(cameraX - _cameraSnapPositions[i]->Position().x) / page);
    }
    SharedDistanceToSnap = DistanceToSnap;
}

void MenuLevelSelectHorizontal::HandleExpansion() {
    if (!_expandFocusedTransform) return;
    for (Transform* snap : _cameraSnapPositions) {
        // The limits run backwards, so nearness is 1 at the snap point and 0 at `_expandDistance`.
        // `_maxExpandedScale` is growth on top of 1: with both settings at 1.5, a distance of 0.75
        // gives a scale of 1.75, and 0 gives 2.5.
        const float nearness =
            InverseLerp(_expandDistance, 0.f, glm::distance(snap->Position2D(), MenuCamera::Position()));
        snap->SetLocalScale(Vec3(1.f + nearness * _maxExpandedScale));
    }
}

void MenuLevelSelectHorizontal::HandleInput() {
    if (UIDisplayScript::IsInputBlocked()) {
        // The release may go to another screen, and a press that began there is no drag.
        _drag.Release();
        return;
    }
    if (Input::MousePressed()) {
        _dragTween.Kill();
        _drag.Press();
    } else if (_drag.IsHeldDown() && Input::MouseHeld()) {
        // At a bound the rest of the frame is skipped, so the press gains no held time and no keys
        // are read.
        if (!FollowPointer()) return;
    } else if (_drag.IsHeldDown()) {
        _drag.Release();
        // A drag whose button is up without a release in this frame is dropped with no glide.
        if (Input::MouseReleased()) SetSlowRelease(_shouldSnap, kPageTime);
    }
    _drag.CountTime();
    _currentSelectable ? ScrollItemInput() : ScrollPageInput();
}

bool MenuLevelSelectHorizontal::FollowPointer() {
    const float shift = _drag.Shift(_maxShift).x;
    const Vec2 from = MenuCamera::Position();
    // Judged from where the camera stood before this frame's move. Pulling back into range is not
    // at the bound, so the camera can leave it again.
    const bool atBound = (shift > 0.f && from.x <= LeftXBound) || (shift < 0.f && from.x >= RightXBound);
    MenuCamera::Get().GetTransform()->SetPosition(Vec2(std::clamp(from.x - shift, LeftXBound, RightXBound), from.y));
    // Must follow the camera's move, which changes the world point under the pointer. At a bound
    // the old point is kept, so the pointer has to return to it before the camera follows.
    if (!atBound) _drag.CatchUp();
    return !atBound;
}

void MenuLevelSelectHorizontal::ScrollPageInput() {
    if (const int step = _steps.Poll(StepRepeater::Axes::Horizontal).x)
        MoveToAdjacentPage(_shouldSnap, step < 0, kPageTime);
    if (Input::Pressed("Enter")) OnPressEnter();
}

void MenuLevelSelectHorizontal::ScrollItemInput() {
    if (const IVec2 step = _steps.Poll(StepRepeater::Axes::Both); step != IVec2(0)) {
        // Remembered to tell whether the step itself turned the page. If the focus is on page 2,
        // the pointer has paged to 4 and there is no neighbour that way, the page is still 4 and
        // the camera glides back to 2.
        const int page = _currentSnapPosition;
        MoveToAdjacentItem(false, DirectionOf(step));
        // The pointer may have paged away from the focus, which would then be stepping out of sight.
        const int focusPage = _currentSelectable->MenuPageId;
        if (page == _currentSnapPosition && page != focusPage) GlideToPage(focusPage, kPageTime);
    }
    if (!Input::Pressed("Enter")) return;
    OnPressEnter();
    // Checked again, because the subscribers to `OnPressEnter` have run in between.
    if (_currentSelectable) _currentSelectable->ActivateSelect();
}

float MenuLevelSelectHorizontal::SwipeDistance() const {
    return GeneralTools::IsWidescreen() ? _minScrollDistance / 2.f : _minScrollDistance;
}

// A tap near an edge counts as a swipe away from it.
float MenuLevelSelectHorizontal::ReleaseTravel() const {
    const float travel = _drag.ViewportTravel().x;
    // A real drag keeps its own travel, and a tap on something clickable belongs to that and turns
    // no page.
    if (!_allowClickOnSide || std::abs(travel) > _maxClickThreshold || GeneralTools::IsOverClickable()) return travel;
    const float x = PointerDrag::InViewport().x;
    // The margin lifts the result above the swipe test, which is strict. With a swipe distance of
    // 0.4, a tap at x 0.9 returns -0.5, which means the next page to the right.
    if (x >= 1.f - kSideTapZone) return -(SwipeDistance() + kSwipeMargin);
    return x <= kSideTapZone ? SwipeDistance() + kSwipeMargin : travel;
}

void MenuLevelSelectHorizontal::SetSlowRelease(bool snap, float snapTime, std::optional<float> xChangeOverride) {
    // Judged by the real pointer travel. An override changes the direction and the length of a
    // free glide, but cannot make a swipe of a still pointer.
    const bool swiped = std::abs(ReleaseTravel()) > SwipeDistance();
    const float travel = xChangeOverride.value_or(ReleaseTravel());
    if (swiped) PlayUiSound(SoundManager::SOUND_MENU_SWIPE);
    if (!snap) return GlideBy(-travel * _cameraShiftSpeed, snapTime);

    int page = _currentSnapPosition + (swiped ? (travel < 0.f ? 1 : -1) : 0);
    if (FreeScrollEnabled && GeneralTools::IsWidescreen()) {
        // Replaces the page worked out from the swipe with the one nearest to the camera, so a
        // long drag can pass several pages.
        GetClosestSnap(WithZ(MenuCamera::Position()), page);
        Log::Info("Snap index change:{}", travel < 0.f ? page - _currentSnapPosition : _currentSnapPosition - page);
        Log::Info("Closest index:{}", page);
    }
    GlideToPage(page, snapTime);
}

void MenuLevelSelectHorizontal::MoveToAdjacentPage(bool snap, bool isLeft, float tweenDuration) {
    const int step = isLeft ? -1 : 1;
    // `GlideToPage` changes the current page at once, so a second call during a glide counts from
    // the page it is heading for. Steps past either end are clamped there.
    if (snap) return GlideToPage(_currentSnapPosition + step, tweenDuration);
    // Moves as far as an edge tap does: with the default settings on a screen that is not wide,
    // (0.4 + 0.1) * 1 = 0.5 world units.
    GlideBy(static_cast<float>(step) * (SwipeDistance() + kSwipeMargin) * _cameraShiftSpeed, tweenDuration);
}

void MenuLevelSelectHorizontal::MoveToAdjacentItem(bool /*snap*/, BeeScript::Direction direction) {
    if (!_currentSelectable) return;
    // Uses `find`, as indexing the map would add an empty neighbour for a direction that has none.
    const auto link = _currentSelectable->AdjacentSelectables.find(direction);
    if (link == _currentSelectable->AdjacentSelectables.end()) return;
    MenuSelectable* neighbour = link->second;
    if (!neighbour || neighbour == _currentSelectable) return;

    _currentSelectable->OnDeselected();
    neighbour->OnSelected();
    _currentSelectable = neighbour;
    if (neighbour->MenuPageId != _currentSnapPosition) {
        // Equal pages are ruled out above, so this is left when the neighbour's page is lower. It
        // turns one page, however far away the neighbour is.
        MoveToAdjacentPage(_shouldSnap, _currentSnapPosition >= neighbour->MenuPageId, kPageTime);
    }
}

bool MenuLevelSelectHorizontal::IsHeldDown() const {
    // Counts any tween on the camera, including those that this scroller did not start.
    if (Tweens::IsTweening(MenuCamera::Get().GetTransform())) return true;
    const bool onPage = std::ranges::any_of(_cameraSnapPositions, [](const Transform* snap) {
        return glm::distance(snap->Position2D(), MenuCamera::Position()) <= kRestDistance;
    });
    return !onPage || _drag.HeldDownTime() >= _maxHeldDownTime || _drag.WorldTravel() > SwipeDistance();
}

void MenuLevelSelectHorizontal::CompleteTweensOnInterrupt() {
    if (IsMoving()) return;
    // At rest on a page, its distance is near 0 and the others are near 1, so a value in between
    // means that the camera is stranded. The narrow margins absorb small errors of position.
    const bool betweenPages = std::ranges::any_of(DistanceToSnap, [](float d) { return d > 0.005f && d < 0.9995f; });
    if (!Input::MouseHeld() && !betweenPages) return;
    Log::Info("Completing tweeens");
    SetSlowRelease(_shouldSnap, kPageTime);
    _drag.Release();
}

void MenuLevelSelectHorizontal::GlideToPage(int page, float duration) {
    // Without pages the clamp below would have an upper limit of -1, and there would be nothing to
    // index.
    if (_cameraSnapPositions.empty()) return;
    _currentSnapPosition = std::clamp(page, 0, MaxRightScrollableIndex());
    const Vec2 target = _cameraSnapPositions[_currentSnapPosition]->Position2D();
    // Raised before the glide starts but after the page has changed, so subscribers already read
    // the new page. The point carries the camera's own z.
    OnReachSnap(_currentSnapPosition, WithZ(target, MenuCamera::Get().GetTransform()->Position().z));
    Glide(target, duration);
}

void MenuLevelSelectHorizontal::GlideBy(float distance, float duration) {
    const Vec2 from = MenuCamera::Position();
    Glide({std::clamp(from.x + distance, LeftXBound, RightXBound), from.y}, duration);
}

void MenuLevelSelectHorizontal::Glide(Vec2 target, float duration) {
    // Two tweens would pull the camera to different targets. Keeping the new one lets a press stop
    // it and `IsMoving` report it.
    _dragTween.Kill();
    _dragTween = MenuCamera::MoveTo(target, duration).SetEase(Ease::OutCubic);
}

}  // namespace game
