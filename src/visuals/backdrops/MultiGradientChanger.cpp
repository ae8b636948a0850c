/*
 * Turns the scroll position of a menu into the colours of a four-colour gradient. Each update
 * reads the scroller's distances to its pages, picks two neighbouring gradients and writes their
 * blend to the shader effect. At start the object is hung on the main camera and stretched over
 * its view. Fading works on the sprite's alpha, apart from the colours.
 */
#include "visuals/backdrops/MultiGradientChanger.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "visuals/camera/ViewFitting.h"

namespace game {

void FourGradient::Describe(Fields<FourGradient>& fields) {
    fields.Add("_c1", &FourGradient::_c1)
        .Add("_c2", &FourGradient::_c2)
        .Add("_c3", &FourGradient::_c3)
        .Add("_c4", &FourGradient::_c4)
        .Add("_yOffset", &FourGradient::_yOffset);
}

REGISTER_COMPONENT(MultiGradientChanger);

void MultiGradientChanger::Describe(Fields<MultiGradientChanger>& fields) {
    fields.Add("_gradients", &MultiGradientChanger::_gradients)
        .Add("_alwaysFitScreen", &MultiGradientChanger::_alwaysFitScreen);
}

void MultiGradientChanger::ResetPosition() {
    if (!_renderer || !Camera::Main()) return;
    GetTransform()->SetLocalScale(ViewFitting::CoveringScale(*_renderer, *Camera::Main()));
}

void MultiGradientChanger::ShowPages(std::span<const float> distanceToSnap) {
    // The first page less than one page away is the one to blend from. For distances of 1.3, 0.3
    // and 0.7 that is page 1 with a blend of 0.3, so its colours still weigh 70 per cent.
    const auto near = std::ranges::find_if(distanceToSnap, [](float distance) { return distance < 1.f; });
    // With no page that near, the last colours stay.
    if (!_gradientShader || _gradients.empty() || near == distanceToSnap.end()) return;

    const size_t page = near - distanceToSnap.begin();
    const FourGradient& from = _gradients[page % _gradients.size()];
    // The list wraps round: of three gradients, page 2 blends from the third to the first.
    const FourGradient& to = _gradients[(page + 1) % _gradients.size()];
    const float blend = Clamp01(*near);
    _gradientShader->Color1 = Lerp(from._c1, to._c1, blend);
    _gradientShader->Color2 = Lerp(from._c2, to._c2, blend);
    _gradientShader->Color3 = Lerp(from._c3, to._c3, blend);
    _gradientShader->Color4 = Lerp(from._c4, to._c4, blend);
    _gradientShader->OffsetY = Lerp(from._yOffset, to._yOffset, blend);
    if (_alwaysFitScreen) ResetPosition();
}

void MultiGradientChanger::OnCreate() {
    _renderer = Get<SpriteRenderer>();
    _gradientShader = Get<FourGradientEffect>();
}

void MultiGradientChanger::OnStart() {
    if (!Camera::Main()) return;
    GetObject()->SetParent(Camera::Main()->GetObject(), Keep::LocalPlace);
    // The step in depth keeps it off the camera's own plane.
    GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + Vec3(0.f, 0.f, 1.f));
    ResetPosition();
}

void MultiGradientChanger::OnUpdate() {
    if (Scroller) ShowPages(Scroller->SharedDistanceToSnap);
}

void MultiGradientChanger::FadeTo(float alpha) {
    constexpr float kFadeSeconds = 0.5f;
    if (!_renderer) return;
    // A fade still under way is dropped first, or two fades would drive the same alpha.
    Tweens::Kill(_renderer);
    Tweens::Fade(_renderer, alpha, kFadeSeconds);
}

}  // namespace game
