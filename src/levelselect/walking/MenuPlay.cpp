/*
 * Prepares a bee for drawing outside a level, both for the title's tutorial and for the walking
 * menu. Callers subscribe to the bee's events afterwards.
 */
#include "levelselect/walking/MenuPlay.h"

#include "actors/bees/BeeScript.h"
#include "engine/ui/Canvas.h"
#include "level/control/GameControl.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game::MenuPlay {

void Begin(BeeScript& bee) {
    bee.GetObject()->SetActive(true);
    GameControl::Instance()->Initialize(/*shouldRecalcGraph=*/true);
    bee.EnableDrawing();

    PlayingCanvasScript* display = UIDisplayScript::Instance()->GetPlayingCanvasScript();
    // The bee is ready by this point, so a missing display only skips the hiding of controls.
    if (!display) return;
    using enum PlayingCanvasScript::UIElements;
    for (const auto control : {BLANCBAR, COSTTEXT, SETTINGS, LEFT, RIGHT, PLAY, INFO})
        display->SetAvailability(control, false);
    // The menu has a pause and hints of its own.
    display->SetEnabled(false);
    // The script and its canvas are switched off separately.
    display->GetCanvas()->SetEnabled(false);
}

}  // namespace game::MenuPlay
