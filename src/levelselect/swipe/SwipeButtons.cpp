/*
 * Leads from one swipe page to the next when a theme or stage button is pressed. Each press opens
 * the next page through the display script, then has the `SwipeCanvasScript` above the button
 * slide it in, and fills it with the button's number. If the page does not open, the press does
 * nothing.
 */
#include "levelselect/swipe/SwipeButtons.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levelselect/swipe/SwipeCanvasScript.h"
#include "levelselect/swipe/SwipePages.h"
#include "levelselect/swipe/SwipeSelectedStageScript.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {

REGISTER_COMPONENT(SwipeButton, AbstractSelectionButton);
REGISTER_COMPONENT(ThemeButtonScript, SwipeButton);
REGISTER_COMPONENT(StageButtonScript, SwipeButton);

void SwipeButton::Describe(Fields<SwipeButton>& fields) {
    fields.Add("deactivatedImage", &SwipeButton::deactivatedImage).Action("Press", &SwipeButton::Press);
}

void SwipeButton::InitButton(int number) {
    num = number;
    if (auto* control = Get<Button>()) control->Interactable = IsActivated;
    // Reads `IsActivated`, so the flag must be set before this call.
    if (!IsActivated) GetObject()->GetInChildren<Image>()->SetSprite(deactivatedImage);
}

void ThemeButtonScript::OnMouseDownCallback() {
    const CanvasBase* page = UIDisplayScript::Instance()->Open(CanvasPrefabString::SWIPESTAGECANVAS);
    if (!page) return;
    GetObject()->GetInParents<SwipeCanvasScript>()->TransitionUpwards(page->GetObject());
    page->Get<SwipeStageCanvasScript>()->StartCanvas(num);
}

void StageButtonScript::InitButton(int stageNum, int themeNo) {
    // Stored for the press, when the selected stage's panel needs the theme as well as the stage.
    themeNum = themeNo;
    InitButton(stageNum);
}

void StageButtonScript::OnMouseDownCallback() {
    auto* panel = UIDisplayScript::Instance()->Open<SwipeSelectedStageScript>(CanvasPrefabString::SWIPESELECTEDSTAGE);
    if (!panel) return;
    // The record is read before the slide is set up and the trophy animation starts after it.
    // Capturing by reference works because both callbacks run before the call returns.
    GetObject()->GetInParents<SwipeCanvasScript>()->TransitionUpwards(
        panel->GetObject(), [&] { panel->PreTransitionStartCanvas(num, themeNum, ""); }, [&] { panel->StartCanvas(); });
}

}  // namespace game
