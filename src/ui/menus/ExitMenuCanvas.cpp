/*
 * Keeps the quit question on screen until ExitGame asks the world to quit, or CloseCanvas, called
 * as an action or by back, closes it and then fires OnDismissed.
 */
#include "ui/menus/ExitMenuCanvas.h"

#include "engine/scene/Fields.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/menus/BackAction.h"

namespace game {

REGISTER_COMPONENT(ExitMenuCanvas);

void ExitMenuCanvas::Describe(Fields<ExitMenuCanvas>& fields) {
    fields.Action("ExitGame", &ExitMenuCanvas::ExitGame).Action("CloseCanvas", &ExitMenuCanvas::CloseCanvas);
}

void ExitMenuCanvas::OnUpdate() {
    // The block is tested first, so a blocked prompt does not take the back action.
    if (!UIDisplayScript::IsInputBlocked(this) && TakeBackAction()) CloseCanvas();
}

void ExitMenuCanvas::ExitGame() {
    World::RequestQuit();
}

void ExitMenuCanvas::CloseCanvas() {
    CloseSelf();
    OnDismissed();
}

}  // namespace game
