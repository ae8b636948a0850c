/*
 * Gives screens their link to the main camera and a way to close themselves through the scene's
 * UIDisplayScript.
 */
#include "ui/canvas/CanvasBase.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {

REGISTER_COMPONENT(GenericCanvas);

void CanvasBase::TakeMainCamera() {
    if (auto* canvas = Get<Canvas>()) canvas->SetCamera(Camera::Main());
}

void CanvasBase::CloseSelf() {
    // The object's name serves as the key, because Spawn named it so.
    if (auto display = UIDisplayScript::Instance()) display->Close(GetObject()->Name());
}

void GenericCanvas::Describe(Fields<GenericCanvas>& fields) {
    fields.Add("_otherInputAllowed", &GenericCanvas::_otherInputAllowed);
}

}  // namespace game
