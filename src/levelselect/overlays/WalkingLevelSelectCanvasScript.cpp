/*
 * Serves as the map's own canvas: it answers the pause button, opens the settings and exit menus,
 * and leads into the story strip and back. EnterStorySelection() locks input, waits out a fade and
 * then calls ShowStoryStrip(), whose closing callback runs LeaveStoryStrip(). EnableMap() hides
 * from both whether the scene has a chapter scroller or a circle. SelectedStageTransitioning, set
 * from outside, holds back menus and stories while a level is being entered.
 */
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"

#include "core/constants/SortingLayers.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/circles/CircleSwipeController.h"
#include "levelselect/map/ClickLevelSelect.h"
#include "levelselect/overlays/OverlayTools.h"
#include "levelselect/overlays/WidescreenMainMenuPromptCanvas.h"
#include "levelselect/scrolling/MenuLevelSelectController.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "levelselect/stories/MenuStoryUIButton.h"
#include "levelselect/stories/StoryMenu.h"
#include "levelselect/stories/StorySelectCanvasScript.h"
#include "levelselect/walking/WalkingLevelSelect.h"
#include "platform/Device.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr float kWhiteOutTime = 0.6f;

}  // namespace

REGISTER_COMPONENT(WalkingLevelSelectCanvasScript);

void WalkingLevelSelectCanvasScript::Describe(Fields<WalkingLevelSelectCanvasScript>& fields) {
    using Self = WalkingLevelSelectCanvasScript;
    fields.Add("_storyButton", &Self::_storyButton)
        .Action("OpenSettings", &Self::OpenSettings)
        .Action("OpenExitMenu", &Self::OpenExitMenu)
        .Action("EnterStorySelectionSimple", &Self::EnterStorySelectionSimple);
}

void WalkingLevelSelectCanvasScript::OnStart() {
    TakeMainCamera();
    Get<Canvas>()->SetSortingLayer(SortingLayers::UI);
    OverlayTools::FitThinScreen(*GetObject());
    MenuStoryUIButton::UpdateAlert(SaveManager::HasNewStory());
    const auto walking = WalkingLevelSelect::Instance();
    // While new levels are being showcased, the map is not enabled here.
    if (walking && !walking->IsShowcasingNewLevels) MenuLevelSelectController::Enable(true);
    ClickLevelSelect::SetEnteringLevelMenu(false);
}

void WalkingLevelSelectCanvasScript::EnableCanvas(bool enabled) {
    Get<Canvas>()->SetEnabled(enabled);
}

bool WalkingLevelSelectCanvasScript::IsCanvasEnabled() const {
    return Get<Canvas>()->IsEnabled();
}

// A disabled vertical controller counts as busy unless the story strip is up, because the strip
// itself switches that controller off. A camera still being moved by a tween also means the map is
// not at rest.
bool WalkingLevelSelectCanvasScript::IsMapTakingInput() const {
    const auto click = ClickLevelSelect::Instance();
    const auto vertical = MenuLevelSelectController::Instance();
    const bool busy = SelectedStageTransitioning || !IsCanvasEnabled() || (click && click->IsEnteringLevelMenu) ||
                      (vertical && !vertical->IsEnabled && !StorySelectCanvasScript::Instance());
    return !busy && !UIDisplayScript::IsInputBlocked() && !Tweens::IsTweening(MenuCamera::Get().GetTransform());
}

// Searches the scene only while nothing is cached, and returns null if there is no strip.
StoryMenu* WalkingLevelSelectCanvasScript::GetStoryMenu() {
    if (!_storyMenu) _storyMenu = World::Find<StoryMenu>();
    return _storyMenu;
}

bool WalkingLevelSelectCanvasScript::IsShowingStories() {
    // GetStoryMenu() fills _storyMenu, so it must come first in this test.
    return GetStoryMenu() && _storyMenu->HorizontalScroller()->IsEnabled;
}

void WalkingLevelSelectCanvasScript::HandlePauseButton() {
    if (!Input::Pressed("Pause") || UIDisplayScript::IsInputBlocked(this) || !IsCanvasEnabled()) return;
    // Consumed before acting, so that other code polling "Pause" does not answer the same press.
    Input::Consume("Pause");
    // On the map the button opens the exit menu on phones and the settings elsewhere. In the
    // stories it goes back to the chapters instead.
    if (!IsShowingStories()) {
        platform::Device::IsPhone() ? OpenExitMenu() : OpenSettings();
    } else if (auto stories = StorySelectCanvasScript::Instance()) {
        stories->ReturnToChapterSelect();
    }
}

void WalkingLevelSelectCanvasScript::OpenExitMenu() {
    if (!SelectedStageTransitioning) UIDisplayScript::Instance()->Open(CanvasPrefabString::EXITMENUCANVAS);
}

void WalkingLevelSelectCanvasScript::OpenSettings() {
    if (UIDisplayScript::IsInputBlocked(this) || SelectedStageTransitioning) return;
    DisableLevelSelectController();
    // Input has just been switched off, so a scroller caught between two items is sent to the
    // closest one rather than left there.
    if (auto* chapters = ClickLevelSelect::CurrentChapterMenu(); chapters && chapters->IsEnabled) {
        chapters->MoveToClosestItem(0.5f);
    } else if (IsShowingStories()) {
        _storyMenu->HorizontalScroller()->MoveToClosestItem(0.5f, BeeScript::Direction::RIGHT);
    }
    // A phone in widescreen gets the same settings canvas as other devices.
    const bool uprightPhone = platform::Device::IsPhone() && !GeneralTools::IsWidescreen();
    UIDisplayScript::Instance()->Open(uprightPhone ? CanvasPrefabString::MAINMENUSETTINGS
                                                   : CanvasPrefabString::WIDESCREENLEVELSELECTSETTINGSCANVAS);
    if (auto prompts = WidescreenMainMenuPromptCanvas::Instance()) prompts->Hide();
}

// Raises the entering-menu flag too, which makes IsMapTakingInput() false. Does nothing while a
// level is being entered.
void WalkingLevelSelectCanvasScript::DisableLevelSelectController() {
    if (SelectedStageTransitioning) return;
    MenuLevelSelectController::Enable(false);
    ClickLevelSelect::SetEnteringLevelMenu(true);
}

void WalkingLevelSelectCanvasScript::SetStoryButtonVisibility(bool visible) {
    if (_storyButton) _storyButton->SetActive(visible);
}

void WalkingLevelSelectCanvasScript::SetStoryButtonInteractable(bool interactable) {
    if (_storyButton) _storyButton->Get<Button>()->Interactable = interactable;
}

// The vertical controller is switched in either case. Beyond that, a chapter menu takes precedence
// and the circle is switched only when there is none.
void WalkingLevelSelectCanvasScript::EnableMap(bool enabled) {
    MenuLevelSelectController::Enable(enabled);
    if (auto* chapters = ClickLevelSelect::CurrentChapterMenu()) {
        chapters->IsEnabled = enabled;
    } else {
        CircleSwipeController::Enable(enabled);
    }
}

void WalkingLevelSelectCanvasScript::EnterStorySelection(bool immediate, int storyIndex) {
    if (SelectedStageTransitioning) return;
    CircleSwipeController::Enable(false);
    SaveManager::ClearHasNewStory();
    // Makes IsOtherInputAllowed() false until `arrive` has run.
    _transitioningToStory = true;
    SetStoryButtonInteractable(false);
    MenuStoryUIButton::UpdateAlert(false);
    PlayUiSound(SoundManager::SOUND_UI_NEXT1);
    if (!immediate) {
        ScreenFade::Instance()->FadeToColour(Color::White(), {}, kWhiteOutTime);
    } else if (auto* chapters = ClickLevelSelect::CurrentChapterMenu()) {
        chapters->MoveToClosestItem(0.5f);
    }

    // Runs 0.6 seconds later, when the screen is white, or after 0.01 seconds if immediate. If the
    // scene has no strip, LeaveStoryStrip() undoes the preparations, and the fade still clears.
    const auto arrive = [=, this] {
        GetStoryMenu() ? ShowStoryStrip(storyIndex) : LeaveStoryStrip();
        if (!immediate) ScreenFade::Instance()->FadeToClear({}, 0.8f);
        _transitioningToStory = false;
    };
    TweenUtilities::RunAfterDelay(this, arrive, immediate ? 0.01f : kWhiteOutTime);
}

void WalkingLevelSelectCanvasScript::ShowStoryStrip(int storyIndex) {
    EnableMap(false);
    const MenuLevelSelectHorizontal* chapters = ClickLevelSelect::CurrentChapterMenu();
    // Takes the current page's snap point rather than the camera's position, because in an
    // immediate entry the camera may still be on its way there. at() throws if the snap position
    // is outside the list.
    const Vec2 page = chapters ? chapters->CameraSnapPositions().at(chapters->CurrentSnapPosition())->Position2D()
                               : MenuCamera::Position();
    // The strip may outlast this canvas, so the callback checks that it still exists.
    StorySelectCanvasScript::Open(*_storyMenu, storyIndex, page, [self = Ref(this)] {
        if (self) self->LeaveStoryStrip();
    });
    SetStoryButtonVisibility(false);
    OnEnterStorySelect();
}

// Used both when the strip closes and when none was found, hence the null check on _storyMenu. In
// widescreen the story button is not brought back here.
void WalkingLevelSelectCanvasScript::LeaveStoryStrip() {
    if (!GeneralTools::IsWidescreen()) {
        SetStoryButtonVisibility(true);
        SetStoryButtonInteractable(true);
    }
    EnableMap(true);
    OnExitStorySelect();
    if (_storyMenu) _storyMenu->Disable();
}

}  // namespace game
