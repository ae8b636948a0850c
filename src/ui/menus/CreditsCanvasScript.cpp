/*
 * Scrolls the credits upwards once and leaves them through a black fade. The back button and
 * "Cancel" both lead to OnClickCreditsBackMenu, which fades to black; ReturnFromBlack then closes
 * the canvas out of sight and fades the screen clear again.
 */
#include "ui/menus/CreditsCanvasScript.h"

#include "core/constants/SortingLayers.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "level/flow/ScreenFade.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {

REGISTER_COMPONENT(CreditsCanvasScript);

namespace {

constexpr int kSortingOrder = 999;
constexpr float kFadeOut = 0.6f, kFadeIn = 0.7f;  ///< Seconds.

// A free function that holds no pointer to the canvas, so it can go on to the second fade after
// closing it.
void ReturnFromBlack() {
    UIDisplayScript::Instance()->Close(CanvasPrefabString::CREDITSCANVAS);
    ScreenFade::Instance()->FadeToClear([] { Tweens::SetUnscaledByDefault(false); }, kFadeIn, true);
}

}  // namespace

void CreditsCanvasScript::Describe(Fields<CreditsCanvasScript>& fields) {
    fields.Add("creditsObj", &CreditsCanvasScript::creditsObj)
        .Add("dist", &CreditsCanvasScript::dist)
        .Add("speed", &CreditsCanvasScript::speed)
        .Action("OnClickCreditsBackMenu", &CreditsCanvasScript::OnClickCreditsBackMenu);
}

void CreditsCanvasScript::OnCreate() {
    TakeMainCamera();
    Get<Canvas>()->SetSortingLayer(SortingLayers::UI);
    Get<Canvas>()->SetSortingOrder(kSortingOrder);
}

void CreditsCanvasScript::OnStart() {
    // In the canvas's own space, so that the scroll survives a camera move or a resize.
    const float rest = GetTransform()->ToLocal(GetTransform()->Position() + Vec3(0.f, dist, 0.f)).y;
    // A `dist` of 12 with a `speed` of 3 takes 4 seconds. The speed must not be zero.
    Tweens::LocalMoveY(creditsObj, rest, dist / speed);
}

// A phone's back button arrives as Escape, which is "Cancel".
void CreditsCanvasScript::OnUpdate() {
    if (Input::Pressed("Cancel")) OnClickCreditsBackMenu();
}

void CreditsCanvasScript::OnClickCreditsBackMenu() {
    // Only the first press counts, and the flag is not cleared again; a second one would start
    // another fade and close.
    if (std::exchange(goingBackMenu, true)) return;
    PlayUiSound(SoundManager::SOUND_UI_BACK2);
    ScreenFade::Instance()->FadeToBlack(&ReturnFromBlack, kFadeOut, true);
}

}  // namespace game
