#include "ui/overlays/MainMenuCanvasScript.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {

REGISTER_COMPONENT(MainMenuCanvasScript);

void MainMenuCanvasScript::OnStart() {
    if (auto* canvas = Get<Canvas>()) canvas->SetCamera(Camera::Main());
    if (auto* display = UIDisplayScript::Instance()) {
        display->ClosePlayingCanvas();
        display->Close(CanvasPrefabString::MAINMENUCANVAS);
    }
    // PENDING(IntroTutorial): Begin() of the scene's title screen, if it has one
}

}  // namespace game
