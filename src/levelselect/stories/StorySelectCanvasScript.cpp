/*
 * Runs the overlay from which the story strip is browsed, and the trip of the camera to the strip
 * and back. `Open` stores the strip, the return position and the callback on the overlay, then
 * enables the strip and puts the camera on the chosen story. While it is up, each update refreshes
 * the arrows and listens for "Cancel". Leaving happens in two steps: a fade to white, then, behind
 * it, the camera's jump back, the callback and the closing.
 */
#include "levelselect/stories/StorySelectCanvasScript.h"

#include "core/constants/SortingLayers.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/overlays/OverlayTools.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "levelselect/stories/StoryMenu.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr int kSortingOrder = 99;
constexpr float kWhiteOutTime = 0.6f;

}  // namespace

REGISTER_COMPONENT(StorySelectCanvasScript);

void StorySelectCanvasScript::Describe(Fields<StorySelectCanvasScript>& fields) {
    using Self = StorySelectCanvasScript;
    fields.Add("_backButton", &Self::_backButton)
        .Add("_previousButton", &Self::_previousButton)
        .Add("_nextButton", &Self::_nextButton)
        .Action("ReturnToChapterSelect", &Self::ReturnToChapterSelect)
        .Action("PreviousStory", &Self::PreviousStory)
        .Action("NextStory", &Self::NextStory);
}

void StorySelectCanvasScript::Open(StoryMenu& strip, int storyIndex, Vec2 returnTo, std::function<void()> onReturn) {
    if (auto* overlay =
            UIDisplayScript::Instance()->Open<StorySelectCanvasScript>(CanvasPrefabString::STORYSELECTCANVAS)) {
        overlay->LastCameraPosition = returnTo;
        overlay->LinkedStoryMenu = &strip;
        overlay->ReturnCallback = std::move(onReturn);
    }
    strip.Enable();
    MenuLevelSelectHorizontal* scroller = strip.HorizontalScroller();
    Log::Info("[WLS] Story index: {} Len: {}", storyIndex, scroller->SnapCount());
    // An empty strip has no snap position to index below.
    if (scroller->SnapCount() == 0) return;
    // Keeps the index inside the strip: if the last scrollable index is 4, then 7 becomes 4 and -1
    // becomes 0.
    storyIndex = std::clamp(storyIndex, 0, scroller->MaxRightScrollableIndex());
    scroller->SetCurrentSnapPosition(storyIndex);
    // A page that is still settling would pull the camera back.
    Tweens::Kill(MenuCamera::Get().GetTransform());
    MenuCamera::JumpTo(scroller->CameraSnapPositions()[storyIndex]);
}

void StorySelectCanvasScript::OnCreate() {
    // An overlay that can't claim the single instance stops here, before it takes the camera.
    if (!ClaimInstance() || !Get<Canvas>()) return;
    TakeMainCamera();
    Get<Canvas>()->SetSortingLayer(SortingLayers::UI);
    Get<Canvas>()->SetSortingOrder(kSortingOrder);
}

void StorySelectCanvasScript::OnStart() {
    OverlayTools::FitThinScreen(*GetObject());
}

void StorySelectCanvasScript::OnUpdate() {
    // On a wide screen the way back is in the menu.
    if (_backButton) _backButton->GetObject()->SetActive(!GeneralTools::IsWidescreen());
    // The strip is linked by `Open` and not through the described fields, so it is tested before
    // use.
    if (LinkedStoryMenu)
        OverlayTools::ShowPageArrows(LinkedStoryMenu->HorizontalScroller(), _previousButton, _nextButton);
    if (Input::Pressed("Cancel") && !UIDisplayScript::IsInputBlocked()) ReturnToChapterSelect();
}

void StorySelectCanvasScript::TurnPage(bool isLeft) {
    OverlayTools::TurnPage(LinkedStoryMenu->HorizontalScroller(), isLeft);
}

// The first call latches `_transitioning`, so the button and "Cancel" together still cause one
// return. The scroller is switched off first, which keeps it out of the way during the fade.
void StorySelectCanvasScript::ReturnToChapterSelect() {
    if (std::exchange(_transitioning, true)) return;
    MenuLevelSelectHorizontal* scroller = LinkedStoryMenu->HorizontalScroller();
    scroller->IsEnabled = false;
    ScreenFade::Instance()->FadeToColour(Color::White(), {}, kWhiteOutTime);
    if (_backButton) _backButton->Interactable = false;
    // A strip still held by the finger would otherwise be left between two pictures.
    if (scroller->IsHeldDown() && !GeneralTools::IsWidescreen()) scroller->MoveToClosestItem(0.4f);
    PlayUiSound(SoundManager::SOUND_UI_RETURN_PAGE);
    // The delay equals the fade time, so the camera jumps when the screen has turned white.
    TweenUtilities::RunAfterDelay(
        this, [this] { FinishReturn(); }, kWhiteOutTime);
}

void StorySelectCanvasScript::FinishReturn() {
    Transform* camera = MenuCamera::Get().GetTransform();
    // A tween still running on the camera, such as one from the scroller, would pull it off the
    // position set next.
    Tweens::Kill(camera);
    camera->SetPosition(LastCameraPosition);
    ScreenFade::Instance()->FadeToClear({}, 0.8f);
    // Runs with the camera already back and the overlay not yet closed.
    if (ReturnCallback) ReturnCallback();
    CloseSelf();
}

}  // namespace game
