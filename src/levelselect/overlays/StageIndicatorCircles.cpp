/*
 * Runs the stage indicator when the map is a circle: its dots, the zoom between one page and the
 * whole circle, and the ways out to the world select and the story strip. CheckTouch() turns
 * presses and pinches into ZoomIn(), ZoomOut() or ReturnToWorldSelect(). The zoom flags keep these
 * from overlapping, and are cleared by callbacks when the camera arrives. Circle input stops when
 * a zoom out or a pinch begins and returns once a zoom in has finished. Leaving hides the camera's
 * jump or the change of screen behind a white fade.
 */
#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tools/TransformTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/circles/CircleSwipeController.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "levelselect/map/ClickLevelSelect.h"
#include "levelselect/overlays/LevelSelectStageIndicatorCanvas.h"
#include "levelselect/overlays/ProgressCanvasScript.h"
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"
#include "levelselect/stories/MenuStoryUIButton.h"
#include "levelselect/stories/StoryMenu.h"
#include "levelselect/stories/StorySelectCanvasScript.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

using Indicator = LevelSelectStageIndicatorCanvas;

constexpr float kZoomOutTime = 0.8f, kZoomInTime = 0.5f;
constexpr float kZoomedOutNumberScale = 3.5f;
constexpr float kPinchSpeed = 0.15f;      ///< Orthographic size to a pixel.
constexpr float kPinchThreshold = 0.35f;  ///< Of the way out, from which a pinch that is let go zooms out.
constexpr float kWhiteOutTime = 0.6f;

/// Null unless it has a camera point to zoom in on.
const CircularLevelSelect* ZoomableCircle() {
    const CircularLevelSelect* circle = CircleSwipeController::CurrentCircle();
    return circle && circle->CameraPoint ? circle : nullptr;
}

// Looked up afresh on each call, so it follows the current circle. Items without a Text are
// skipped, and no circle gives an empty list.
std::vector<Transform*> LevelNumbers() {
    std::vector<Transform*> numbers;
    if (const CircularLevelSelect* circle = CircleSwipeController::CurrentCircle()) {
        for (Object* item : circle->ClockItems) {
            if (const Text* number = item->GetInChildren<Text>()) numbers.push_back(number->GetTransform());
        }
    }
    return numbers;
}

// How far out the camera is: 0 at kPage, 1 at kWholeCircle.
float ZoomShare() {
    return InverseLerp(MenuCamera::kPage, MenuCamera::kWholeCircle, MenuCamera::Get().OrthographicSize);
}

// Leaves the swipe controller disabled. ZoomIn() enables it again when its camera move ends.
void StopCircle() {
    const auto swipe = CircleSwipeController::Instance();
    if (!swipe) return;
    swipe->IsEnabled = false;
    swipe->SetRotationToCurrent();
    swipe->ResetHeldStatus();
}

// Opens a new indicator after the story strip has closed, handing it what the old one knew. The
// circle is looked up when the delay ends, not when it starts, and the chapter number is set even
// if there is none.
void ReopenIndicator(Transform* backTarget, int chapter) {
    Log::Info("Opening stage indicator canvas");
    auto* indicator = UIDisplayScript::Instance()->Open<Indicator>(CanvasPrefabString::STAGEINDICATORCANVAS);
    if (!indicator) return;
    indicator->BackTarget = backTarget;
    const auto show = [indicator, chapter] {
        if (const CircularLevelSelect* circle = CircleSwipeController::CurrentCircle())
            indicator->ShowForCircle(*circle);
        indicator->SetChapter(chapter);
        CircleSwipeController::Enable(true);
    };
    TweenUtilities::RunAfterDelay(indicator, show, 0.1f);
}

}  // namespace

void Indicator::ShowForCircle(const CircularLevelSelect& circle) {
    GetObject()->SetActive(true);
    ReinitializeIndicators(circle.ItemCount());
}

void Indicator::UpdateIndicators() {
    const CircularLevelSelect* circle = CircleSwipeController::CurrentCircle();
    const int count = static_cast<int>(_indicators.size());
    // The angle offset is divided by and the count is used as a modulus, so neither may be zero.
    if (!circle || circle->AngleOffset() <= 0.f || count == 0) return;
    const float turns = CircleSwipeController::Instance()->GetCurrentAngle() / circle->AngleOffset();
    const int before = static_cast<int>(turns);
    // Every dot goes back to rest first, or one that the circle has already passed would stay
    // swollen.
    for (int i = 0; i < count; ++i) SwellDot(i, 0.f);
    // With 9 dots, 40 degrees apart, an angle of 90 gives 2.25 turns: dot 3 swells by 0.25 and dot
    // 2 by 0.75. At 330 degrees, 8.25 turns, the modulo wraps the next dot round to 0.
    SwellDot((before + 1) % count, glm::fract(turns));
    SwellDot(before % count, 1.f - glm::fract(turns));
}

void Indicator::SetButtonsInteractable(bool zoomOut, bool back, bool story) {
    if (_zoomOutButton) _zoomOutButton->Interactable = zoomOut;
    if (_backButton) _backButton->Interactable = back;
    if (_storyButton) _storyButton->Interactable = story;
}

// Stores each number's transform before enlarging it, for DeemphasiseLevelNumber() to restore. A
// second call in a row would store the enlarged size and scale it again, to 12.25 times the
// original.
void Indicator::EmphasiseLevelNumber() {
    for (Transform* number : LevelNumbers()) {
        TransformTools::StoreTransform(number);
        number->SetLocalScale(number->LocalScale() * kZoomedOutNumberScale);
    }
}

void Indicator::DeemphasiseLevelNumber() {
    for (Transform* number : LevelNumbers()) {
        TransformTools::RestoreTransform(number, /*restorePosition=*/false, /*restoreRotation=*/false);
    }
}

// Needs a circle with a camera point and does nothing during another zoom. Only the back button
// works once the camera has arrived.
void Indicator::ZoomOut() {
    const CircularLevelSelect* circle = ZoomableCircle();
    if (!circle || _isZoomingIn || _isZoomingOut) return;
    SetButtonsInteractable(false, false, false);
    Tweens::Sequence(this)
        .Append(MenuCamera::MoveTo(circle->GetTransform()->Position2D(), kZoomOutTime))
        .Join(MenuCamera::ZoomTo(MenuCamera::kWholeCircle, kZoomOutTime))
        .AppendCallback([this] {
            SetButtonsInteractable(false, true, false);
            _isZoomingOut = false;
        });
    // Tested before the flag is raised below, so that numbers already enlarged are not enlarged
    // again.
    if (!_isZoomedOut) EmphasiseLevelNumber();
    StopCircle();
    PlayUiSound(SoundManager::SOUND_MENU_ZOOM);
    _isZoomingOut = _isZoomedOut = true;
}

// The checks run after the delay, so what counts is the state at that moment, not at the call.
// `forced` skips the test for a running zoom, but a circle is still required.
void Indicator::ZoomIn(bool forced) {
    const auto zoom = [this, forced] {
        const CircularLevelSelect* circle = ZoomableCircle();
        if (!circle || ((_isZoomingIn || _isZoomingOut) && !forced)) return;
        DeemphasiseLevelNumber();
        SetButtonsInteractable(false, false, false);
        _isZoomingIn = true;
        _zoomInSequence = Tweens::Sequence(this)
                              .Append(MenuCamera::MoveTo(circle->CameraPoint->Position2D(), kZoomInTime))
                              .Join(MenuCamera::ZoomTo(MenuCamera::kPage, kZoomInTime))
                              .AppendCallback([this] {
                                  // The circle takes input again only once the camera is back on
                                  // the page, since a swipe during the move would turn it under a
                                  // travelling camera.
                                  CircleSwipeController::Enable(true);
                                  SetButtonsInteractable(true, true, true);
                                  _isZoomedOut = _isZoomingIn = false;
                              });
    };
    // The wait lets a door that was tapped turn the circle first.
    TweenUtilities::RunAfterDelay(this, zoom, 0.1f);
}

// Leaving _isZoomingIn raised makes ZoomOut() and an unforced ZoomIn() turn back, including one
// still waiting out its delay. A forced ZoomIn() gets past it.
void Indicator::PreventZoom() {
    _isZoomingIn = true;
    _zoomInSequence.Kill();
}

void Indicator::CheckTouch() {
    const CircularLevelSelect* circle = ZoomableCircle();
    if (!circle || UIDisplayScript::IsInputBlocked()) return;
    // "Cancel" also reaches ReturnToWorldSelect() below, which asks for the same zoom. The later
    // of the two delayed calls finds _isZoomingIn set and stops.
    if (_isZoomedOut && (Input::MousePressed() || Input::Pressed("Cancel"))) ZoomIn(false);
    if (Input::Touches().size() >= 2) {
        if (CanZoom) Pinch(*circle);
    } else if (std::exchange(_isPinchZooming, false)) {
        // If the sizes ran from 10 to 20, letting go at 13.5 or more would finish the zoom out,
        // and below that return to the page.
        ZoomShare() >= kPinchThreshold ? ZoomOut() : ZoomIn(false);
    }
    if (Input::Pressed("Cancel")) {
        Input::Consume("Pause");
        ReturnToWorldSelect();
    }
}

void Indicator::Pinch(const CircularLevelSelect& circle) {
    const Touch &a = Input::Touches()[0], &b = Input::Touches()[1];
    // Last frame's distance between the fingers minus this frame's, so it is positive as they
    // close. Going from 300 to 280 pixels gives 20, which widens the view by 3 units.
    const float closing = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition) -
                          glm::distance(a.position, b.position);
    Camera& camera = MenuCamera::Get();
    // Position follows the same share as the size, so the camera slides from the page's point to
    // the circle's centre as the view widens.
    camera.GetTransform()->SetPosition(
        Lerp(circle.CameraPoint->Position2D(), circle.GetTransform()->Position2D(), ZoomShare()));
    camera.OrthographicSize =
        std::clamp(camera.OrthographicSize + closing * kPinchSpeed, MenuCamera::kPage, MenuCamera::kWholeCircle);
    // Only the first frame of a pinch stops the circle.
    if (!std::exchange(_isPinchZooming, true)) StopCircle();
    SetButtonsInteractable(false, false, true);
}

// Leaves in two steps: while zoomed out, a call only zooms in, and it takes another call to leave.
// _returningToWorldSelect then ignores repeats until ArriveAtWorldSelect() clears it.
void Indicator::ReturnToWorldSelect() {
    if (_returningToWorldSelect) return;
    if (_isZoomedOut) return ZoomIn(false);
    _returningToWorldSelect = true;
    Camera& camera = MenuCamera::Get();
    // Running camera tweens are ended first, as they would otherwise write over the size set
    // below.
    Tweens::Complete(&camera);
    Tweens::Complete(camera.GetTransform());
    camera.OrthographicSize = GeneralTools::CalcOrthosize(MenuCamera::kPage);
    CanZoom = false;
    TweenUtilities::FadeAllImagesText(GetObject(), 0.f, 0.5f);
    SetButtonsInteractable(true, true, true);
    StopCircle();
    ClickLevelSelect::SetEnteringLevelMenu(false);
    if (auto counter = ProgressCanvasScript::Instance()) counter->FadeOutProgress();
    ScreenFade::Instance()->FadeToColour(
        Color::White(), [self = Ref(this)] { self->ArriveAtWorldSelect(); }, 1.f, /*fadeSound=*/true);
}

// Called when the screen has turned white, so the camera's jump to BackTarget is not seen.
void Indicator::ArriveAtWorldSelect() {
    MenuCamera::JumpTo(BackTarget);
    ScreenFade::Instance()->FadeToClear({}, 0.8f, /*fadeSound=*/true);
    if (auto canvas = WalkingLevelSelectCanvasScript::Instance()) canvas->SetStoryButtonVisibility(true);
    if (auto controller = ClickLevelSelect::Instance()) controller->ReturnToWorldSelect();
    _returningToWorldSelect = false;
}

void Indicator::EnterStorySelection() {
    CircleSwipeController::Enable(false);
    SetButtonsInteractable(false, false, false);
    ScreenFade::Instance()->FadeToColour(Color::White(), {}, kWhiteOutTime);
    SaveManager::ClearHasNewStory();
    MenuStoryUIButton::UpdateAlert(false);
    // The wait equals the fade's length, so the strip opens behind a fully white screen.
    TweenUtilities::RunAfterDelay(
        this, [this] { OpenStoryStrip(); }, kWhiteOutTime);
}

void Indicator::OpenStoryStrip() {
    ScreenFade::Instance()->FadeToClear({}, 0.8f);
    const Ref<StoryMenu> strip = World::Find<StoryMenu>();
    // Without a strip the player stays here, so the circle and buttons switched off by
    // EnterStorySelection() are given back.
    if (!strip) {
        CircleSwipeController::Enable(true);
        return SetButtonsInteractable(true, true, true);
    }
    // The back target and chapter are copied into the callback because this canvas closes itself
    // below. ReopenIndicator() passes them to its successor.
    StorySelectCanvasScript::Open(*strip, 0, MenuCamera::Position(),
                                  [strip, back = BackTarget, chapter = _lastChapterNumber] {
                                      strip->Disable();
                                      ReopenIndicator(back, chapter);
                                  });
    CloseSelf();
}

}  // namespace game
