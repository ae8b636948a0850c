/// The chapter's number and a dot for each page. In the circle layout it also zooms out and leads back.
#pragma once

#include "engine/tween/Tween.h"
#include "levelselect/OnePerScene.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CircularLevelSelect;

/// What serves only the circle layout is in StageIndicatorCircles.cpp.
class LevelSelectStageIndicatorCanvas : public OnePerScene<LevelSelectStageIndicatorCanvas, CanvasBase> {
public:
    static void Describe(Fields<LevelSelectStageIndicatorCanvas>& fields);

    /// Replaces the dots.
    void ReinitializeIndicators(int newIndicatorCount);
    /// Left to right.
    const std::vector<Ref<RectTransform>>& Indicators() const { return _indicators; }
    void SetChapter(int worldId);
    void Hide() { SetShown(false); }
    void Show() { SetShown(true); }
    void PreviousChapter();
    void NextChapter();
    bool IsOtherInputAllowed() const override { return true; }

    // The circle layout.

    /// Switches the screen on, with a dot for each of the circle's items.
    void ShowForCircle(const CircularLevelSelect& circle);
    /// Swells the dots of the items that the circle stands between.
    void UpdateIndicators();
    void ZoomOut();
    void ZoomIn(bool forced);
    void PreventZoom();
    /// Pinching, and the presses that zoom in or go back.
    void CheckTouch();
    void EmphasiseLevelNumber();
    void DeemphasiseLevelNumber();
    void ReturnToWorldSelect();
    void EnterStorySelection();
    bool IsZoomedOut() const { return _isZoomedOut; }
    bool IsZoomingIn() const { return _isZoomingIn; }
    Button* BackButton() const { return _backButton; }

    Ref<Transform> BackTarget;  ///< Where the camera goes on "back".
    bool CanZoom = false;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnUpdate() override;

    void SetShown(bool shown);
    void UpdateIndicatorsHorizontal();
    /// From its resting size at 0 to twice that at 1.
    void SwellDot(int index, float amount);

    void SetButtonsInteractable(bool zoomOut, bool back, bool story);
    void Pinch(const CircularLevelSelect& circle);
    void ArriveAtWorldSelect();
    void OpenStoryStrip();

    Ref<Object> _centreIndicator;  ///< The dot that the others are copied from.
    Ref<Text> _chapterText;
    Ref<Object> _previousButton, _nextButton;
    Ref<Object> _circleControls;  ///< Holds the next three, and shows only in the circle layout.
    Ref<Button> _backButton, _zoomOutButton, _storyButton;

    std::vector<Ref<RectTransform>> _indicators;
    int _lastChapterNumber = 1;
    bool _isShown = true;
    bool _isZoomedOut = false, _isZoomingIn = false, _isZoomingOut = false, _isPinchZooming = false;
    bool _returningToWorldSelect = false;
    Sequence _zoomInSequence;
};

}  // namespace game
