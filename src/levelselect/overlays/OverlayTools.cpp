/*
 * Holds three helpers that canvases call with their own object or scroller: one adjusts canvas
 * scaling, one sets arrow visibility, one turns a page.
 */
#include "levelselect/overlays/OverlayTools.h"

#include "core/tools/GeneralTools.h"
#include "engine/ui/CanvasScaler.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game::OverlayTools {

void FitThinScreen(const Object& screen) {
    auto* scaler = screen.Get<CanvasScaler>();
    if (!scaler || !GeneralTools::IsSuperThinScreen()) return;
    // Half and half only makes sense against an upright reference.
    scaler->ReferenceResolution = {1080.f, 1920.f};
    scaler->Match = 0.5f;
}

void ShowPageArrows(const MenuLevelSelectHorizontal* scroller, Object* previous, Object* next) {
    const bool usable = scroller && scroller->IsEnabled;
    // With MaxRightScrollableIndex() at 4, position 0 shows only `next`, 2 shows both and 4 only
    // `previous`. A null or disabled scroller hides both.
    if (previous) previous->SetActive(usable && scroller->CurrentSnapPosition() > 0);
    if (next) next->SetActive(usable && scroller->CurrentSnapPosition() < scroller->MaxRightScrollableIndex());
}

// Ignores the press while the scroller is off or input is blocked, so neither sound nor movement
// starts.
void TurnPage(MenuLevelSelectHorizontal* scroller, bool isLeft) {
    if (!scroller || !scroller->IsEnabled || UIDisplayScript::IsInputBlocked()) return;
    PlayUiSound(SoundManager::SOUND_MENU_SWIPE);
    scroller->ForgetPress();
    scroller->MoveToAdjacentPage(/*snap=*/true, isLeft, MenuLevelSelectHorizontal::kPageTime);
}

}  // namespace game::OverlayTools
