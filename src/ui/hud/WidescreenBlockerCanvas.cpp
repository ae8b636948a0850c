/*
 * Fades in an image on either side of a wide screen. OnCreate decides from the screen's shape
 * whether the canvas is drawn at all, and OnStart then starts both fades in either case.
 */
#include "ui/hud/WidescreenBlockerCanvas.h"

#include "core/constants/SortingLayers.h"
#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(WidescreenBlockerCanvas);

void WidescreenBlockerCanvas::Describe(Fields<WidescreenBlockerCanvas>& fields) {
    fields.Add("_hexLeft", &WidescreenBlockerCanvas::_hexLeft).Add("_hexRight", &WidescreenBlockerCanvas::_hexRight);
}

void WidescreenBlockerCanvas::OnCreate() {
    Get<Canvas>()->SetEnabled(GeneralTools::IsWidescreen());
    Get<Canvas>()->SetSortingLayer(SortingLayers::UI);
    TakeMainCamera();
}

void WidescreenBlockerCanvas::OnStart() {
    constexpr float kFadeIn = 0.8f;
    // With the canvas disabled these still run, only unseen.
    Tweens::Fade(_hexLeft, 1.f, kFadeIn);
    Tweens::Fade(_hexRight, 1.f, kFadeIn);
}

}  // namespace game
