/*
 * Shows which chapter the map is on, with a row of dots and a chapter title, and passes the arrow
 * buttons on to the current chapter menu. Each frame it chooses between two modes. If the map's
 * controller has a circle of worlds, the circle controls and touches are handled; otherwise the
 * dots swell with the camera's distance from each page. The shown flag, switched as the story
 * selection opens and closes, governs the fading and, in circle mode, the controls and touches.
 */
#include "levelselect/overlays/LevelSelectStageIndicatorCanvas.h"

#include "core/prefs/SaveManager.h"
#include "core/strings/StringManager.h"
#include "core/tools/ColourTools.h"
#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "levelselect/map/ClickLevelSelect.h"
#include "levelselect/overlays/OverlayTools.h"
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "levelselect/stories/MenuStoryUIButton.h"
#include "ui/LanguageText.h"

namespace game {
namespace {

// Layout units.
constexpr float kDotPitch = 40.f;
// The width of a dot at rest; the dot of the current page grows to twice this.
constexpr float kDotSize = 20.f;

}  // namespace

REGISTER_COMPONENT(LevelSelectStageIndicatorCanvas);

void LevelSelectStageIndicatorCanvas::Describe(Fields<LevelSelectStageIndicatorCanvas>& fields) {
    using Self = LevelSelectStageIndicatorCanvas;
    fields.Add("_centreIndicator", &Self::_centreIndicator)
        .Add("_chapterText", &Self::_chapterText)
        .Add("_previousButton", &Self::_previousButton)
        .Add("_nextButton", &Self::_nextButton)
        .Add("_circleControls", &Self::_circleControls)
        .Add("_backButton", &Self::_backButton)
        .Add("_zoomOutButton", &Self::_zoomOutButton)
        .Add("_storyButton", &Self::_storyButton)
        .Action("PreviousChapter", &Self::PreviousChapter)
        .Action("NextChapter", &Self::NextChapter)
        .Action("ZoomOut", &Self::ZoomOut)
        .Action("ReturnToWorldSelect", &Self::ReturnToWorldSelect)
        .Action("EnterStorySelection", &Self::EnterStorySelection);
}

void LevelSelectStageIndicatorCanvas::OnStart() {
    // Sets the story button's alert from the saved state once, at the start.
    MenuStoryUIButton::UpdateAlert(SaveManager::HasNewStory());
    if (auto canvas = WalkingLevelSelectCanvasScript::Instance()) {
        canvas->OnEnterStorySelect.Subscribe(this, &LevelSelectStageIndicatorCanvas::Hide);
        canvas->OnExitStorySelect.Subscribe(this, &LevelSelectStageIndicatorCanvas::Show);
    }
    // The title is built from a translated word, so a change of language writes it again with the
    // last chapter number.
    StringManager::OnLanguageChange.Subscribe(this, [this] { SetChapter(_lastChapterNumber); });
    TakeMainCamera();
    // This object is only the pattern the dots are copied from, so it stays hidden.
    _centreIndicator->SetActive(false);
}

void LevelSelectStageIndicatorCanvas::OnUpdate() {
    const auto controller = ClickLevelSelect::Instance();
    // The order of the test matters: the controller is dereferenced further down only where this
    // is true.
    const bool hasCircles = controller && controller->WorldCircleSwipe;
    if (_circleControls) _circleControls->SetActive(hasCircles && _isShown && !controller->IsTransitioningChapter);
    OverlayTools::ShowPageArrows(ClickLevelSelect::CurrentChapterMenu(), _previousButton, _nextButton);
    if (!hasCircles) return UpdateIndicatorsHorizontal();
    UpdateIndicators();
    // Touches are ignored while hidden, while a level menu opens and while chapters change, so a
    // tap can't start a second move.
    if (_isShown && !controller->IsEnteringLevelMenu && !controller->IsTransitioningChapter) CheckTouch();
}

// Can be called again whenever the number of pages changes: the old dots are destroyed first. A
// count of 0 leaves the row empty.
void LevelSelectStageIndicatorCanvas::ReinitializeIndicators(int newIndicatorCount) {
    CanZoom = true;
    // The list is emptied before its dots are destroyed, so it holds no dying objects during the
    // loop.
    for (const RectTransform* dot : std::exchange(_indicators, {})) dot->GetObject()->Destroy();
    for (int i = 0; i < newIndicatorCount; ++i) {
        // The pattern is inactive, so the copy has to be made active explicitly.
        auto* dot = Instantiate(_centreIndicator, {.parent = GetObject(), .active = true})->Get<RectTransform>();
        // Centres the row on the pattern. Four dots get -1.5, -0.5, 0.5 and 1.5, which puts them
        // at -60, -20, 20 and 60 units.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(newIndicatorCount - 1) / 2.f;
        dot->SetAnchoredPosition(_centreIndicator->Get<RectTransform>()->AnchoredPosition() +
                                 Vec2(fromMiddle * kDotPitch, 0.f));
        _indicators.emplace_back(dot);
    }
    _centreIndicator->SetActive(false);
}

void LevelSelectStageIndicatorCanvas::SetChapter(int worldId) {
    // Stored even when the title can't be written yet, so that a later language change can still
    // show the right chapter.
    _lastChapterNumber = worldId;
    const auto strings = StringManager::Instance();
    if (!_chapterText || !strings) return;
    ShowInLanguage(*_chapterText,
                   strings->GetString(qm_string::Chapter) + " " + GeneralTools::GetRomanNumerals(worldId));
}

// Hides by alpha and leaves the objects active. Dots created after this call are not faded by it.
void LevelSelectStageIndicatorCanvas::SetShown(bool shown) {
    _isShown = shown;
    for (const RectTransform* dot : _indicators)
        ColourTools::SetImageAlphaRecursive(dot->GetObject(), shown ? 1.f : 0.f);
    ColourTools::SetAlpha(_chapterText, shown ? 1.f : 0.f);
}

void LevelSelectStageIndicatorCanvas::PreviousChapter() {
    OverlayTools::TurnPage(ClickLevelSelect::CurrentChapterMenu(), /*isLeft=*/true);
}

void LevelSelectStageIndicatorCanvas::NextChapter() {
    OverlayTools::TurnPage(ClickLevelSelect::CurrentChapterMenu(), /*isLeft=*/false);
}

void LevelSelectStageIndicatorCanvas::SwellDot(int index, float amount) {
    // An amount of 0 gives 20 units and 1 gives 40; amounts outside that range are clamped. An
    // index without a dot throws.
    _indicators.at(index)->SetSizeDelta(Vec2(kDotSize * (1.f + Clamp01(amount))));
}

void LevelSelectStageIndicatorCanvas::UpdateIndicatorsHorizontal() {
    const MenuLevelSelectHorizontal* chapters = ClickLevelSelect::CurrentChapterMenu();
    // The page width is measured between the first two snap positions, so with fewer than two
    // there is nothing to measure.
    if (!chapters || chapters->SnapCount() < 2) return;
    const auto& snaps = chapters->CameraSnapPositions();
    // Takes the pages to be evenly spaced and to run from left to right, since one gap stands for
    // all of them.
    const float halfPage = (snaps[1]->Position().x - snaps[0]->Position().x) / 2.f;
    // Dots and pages may differ in number, so only the indices both have are visited.
    for (int i = 0; i < std::min(std::ssize(snaps), std::ssize(_indicators)); ++i) {
        // With pages 30 apart, half a page is 15. A camera 6 past the first page gives it 0.6, a
        // dot of 32 units; the second page is 24 away, gives -0.6 and stays at 20. Midway between
        // two pages both dots are at rest.
        SwellDot(i, 1.f - std::abs(MenuCamera::Position().x - snaps[i]->Position().x) / halfPage);
    }
}

}  // namespace game
