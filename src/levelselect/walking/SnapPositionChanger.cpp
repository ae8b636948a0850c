/*
 * Listens for the scroller's stops and makes the world reached the menu's current one, then fades
 * the bee in at that world's start.
 */
#include "levelselect/walking/SnapPositionChanger.h"

#include "actors/bees/BeeScript.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "levelselect/overlays/ProgressCanvasScript.h"
#include "levelselect/scrolling/MenuLevelSelectController.h"
#include "levelselect/walking/WalkingLevelSelect.h"

namespace game {

REGISTER_COMPONENT(SnapPositionChanger);

void SnapPositionChanger::OnStart() {
    if (auto scroller = MenuLevelSelectController::Instance())
        scroller->OnReachSnap.Subscribe(this, &SnapPositionChanger::OnReachSnap);
}

void SnapPositionChanger::OnReachSnap(int snapIndex, Vec3 /*snapPoint*/) {
    const auto menu = WalkingLevelSelect::Instance();
    // Stopping at the current world again leaves the bee and its path alone. Indexes past the list
    // are ignored too: with four worlds, 4 does nothing.
    if (!menu || snapIndex == menu->CurrentWorldIndex || snapIndex >= std::ssize(menu->WorldDatas())) return;
    menu->CurrentWorldIndex = snapIndex;
    if (auto counter = ProgressCanvasScript::Instance()) counter->ShowStarsOfWorld(snapIndex + 1);

    BeeScript& bee = *Ref(Get<BeeScript>());
    // KillFade completes the old fade, so it must come before the alpha is cleared.
    KillFade();
    bee.BeeSprite()->SetAlpha(0.f);
    _fadeTween = Tweens::Fade(bee.BeeSprite(), 1.f, 0.8f);
    // The bee is moved before its trail is reset, so that the reset follows the jump.
    GetTransform()->SetPosition(menu->WorldDatas()[snapIndex]._selectorPosition->Position2D());
    bee.ResetTrail();
}

}  // namespace game
