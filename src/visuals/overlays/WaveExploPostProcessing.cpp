/*
 * Animates one radius out and back and hands it to a screen shader. `StartIt` fixes the centre and
 * starts the tweens, `Apply` sends the current radius along with the blit, and the end of the
 * sequence destroys the component.
 */
#include "visuals/overlays/WaveExploPostProcessing.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/window/Screen.h"

namespace game {

REGISTER_COMPONENT(WaveExploPostProcessing);

WaveExploPostProcessing* WaveExploPostProcessing::Get() {
    return Camera::Main() ? Camera::Main()->GetObject()->Add<WaveExploPostProcessing>() : nullptr;
}

void WaveExploPostProcessing::StartIt(Vec2 center, float amount, float duration) {
    mat->SetFloat("_CenterX", center.x / Screen::Width());
    mat->SetFloat("_CenterY", center.y / Screen::Height());
    _radius = 0.f;
    // With a `duration` of 1 the radius reaches `amount` after 0.5 s and is back at 0 after 1 s.
    Tweens::Sequence(this)
        .Append(Tweens::To(this, _radius, amount, duration / 2.f).SetEase(Ease::OutQuint))
        .Append(Tweens::To(this, _radius, 0.f, duration / 2.f).SetEase(Ease::InQuad))
        .OnComplete([this] { HandleComplete(); });
}

void WaveExploPostProcessing::Apply(Blitter& blitter, const Texture& source) {
    mat->SetFloat("_Radius", _radius);
    blitter.Blit(source, nullptr, mat.get());
}

}  // namespace game
