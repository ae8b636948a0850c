/*
 * Holds one image that Fade drives to a requested alpha, returning the tween so that the caller
 * can follow it; the canvas is given the main camera at start, and the Cover action fades to full
 * in one second.
 */
#include "ui/overlays/EndFaderCanvasScript.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(EndFaderCanvasScript);

void EndFaderCanvasScript::Describe(Fields<EndFaderCanvasScript>& fields) {
    fields.Add("_fadeBackground", &EndFaderCanvasScript::_fadeBackground)
        .Action("Cover", [](EndFaderCanvasScript& fader) { fader.Fade(1.f, 1.f); });
}

void EndFaderCanvasScript::OnStart() {
    Get<Canvas>()->SetCamera(Camera::Main());
}

Tween EndFaderCanvasScript::Fade(float alpha, float duration) {
    return Tweens::Fade(_fadeBackground, alpha, duration);
}

}  // namespace game
