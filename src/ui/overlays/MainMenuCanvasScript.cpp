/*
 * Gives its canvas the main camera, closes the playing canvas and the main menu canvas if there is
 * a UI display, and then begins the title if the scene has one.
 */
#include "ui/overlays/MainMenuCanvasScript.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "levelselect/title/IntroTutorial.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {

REGISTER_COMPONENT(MainMenuCanvasScript);

void MainMenuCanvasScript::OnStart() {
    if (auto* canvas = Get<Canvas>()) canvas->SetCamera(Camera::Main());
    if (auto display = UIDisplayScript::Instance()) {
        display->ClosePlayingCanvas();
        display->Close(CanvasPrefabString::MAINMENUCANVAS);
    }
    if (IntroTutorial* title = IntroTutorial::Instance()) title->Begin();
}

}  // namespace game
