/*
 * Paints a gradient and, where it is the backdrop, keeps it scaled to cover the camera's view. A
 * repaint sets the sprite and the sorting order, and then attaches the object to the camera and
 * fits it. The fit is repeated in every late update, while the attaching is done only on a reset.
 * The three-colour kind replaces just the painting step, handing its colours to a shader, and
 * shares the rest.
 */
#include "visuals/backdrops/GradientTexture.h"

#include "core/tools/ColourTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "visuals/camera/ViewFitting.h"
#include "visuals/recolour/RecolourAnimation.h"

namespace game {
namespace {

// The colour changes only with height, so the rows carry the detail and a narrow strip is wide
// enough to be stretched.
constexpr IVec2 kTextureSize{16, 1024};
constexpr int kSortingOrder = -5;

}  // namespace

REGISTER_COMPONENT(GradientTexture, LevelSerializable);

void GradientTexture::Describe(Fields<GradientTexture>& fields) {
    fields.Add("_topColor", &GradientTexture::TopColor)
        .Add("_bottomColor", &GradientTexture::BottomColor)
        .Add("_initialOffset", &GradientTexture::_initialOffset)
        .Add("_attachToCamera", &GradientTexture::_attachToCamera)
        .Add("_isBackground", &GradientTexture::_isBackground)
        .Add("_useGradientSprite", &GradientTexture::_useGradientSprite)
        .Add("_overrideDecoloredColor", &GradientTexture::_overrideDecoloredColor)
        .Add("_decoloredColor", &GradientTexture::DecoloredColor);
}

void GradientTexture::ResetTexture() {
    const TexturePtr texture = _useGradientSprite ? nullptr
                                                  : ColourTools::CreateGradient(TopColor, BottomColor, kTextureSize.x,
                                                                                kTextureSize.y, _initialOffset);
    UpdateTexture(texture, _spriteRenderer, true);
}

// The sprite and the order go to the renderer that is passed in, but the fitting acts on this
// component's own object, whichever renderer that was.
void GradientTexture::UpdateTexture(const TexturePtr& texture, SpriteRenderer* rendererToUpdate, bool updateScale) {
    if (!rendererToUpdate) return;
    if (texture) rendererToUpdate->SetSprite(Sprite::FromTexture(texture));
    rendererToUpdate->SetSortingOrder(kSortingOrder);
    if (updateScale && _isBackground) ResetPosition();
}

void GradientTexture::ResetPosition() {
    if (!_spriteRenderer) return;
    // With no camera yet, the call puts itself off by a frame, and does so again until there is
    // one.
    if (!MainCamera()) return TweenUtilities::RunAfterFrame(this, [this] { ResetPosition(); });
    if (_attachToCamera) ViewFitting::Attach(*GetObject(), *MainCamera());
    FitToView();
}

void GradientTexture::SetToDecoloredColor(Color colorIfNoOverride) {
    if (_spriteRenderer) _spriteRenderer->SetColor(Decolored(colorIfNoOverride));
}

void GradientTexture::FadeToDecoloredColor(Color colorIfNoOverride, float duration) {
    Tweens::Tint(_spriteRenderer, Decolored(colorIfNoOverride), duration);
}

// This runs from `OnStart` and again whenever play begins, so the camera is looked up afresh each
// time before the repaint that needs it.
void GradientTexture::BeginPlay() {
    _mainCamera = Camera::Main();
    if (_spriteRenderer) ResetTexture();
}

void GradientTexture::OnStart() {
    if (!_spriteRenderer) return;
    if (Object* preview = GetObject()->FindChild("EditModeTex")) preview->Destroy();
    BeginPlay();
}

void GradientTexture::OnLateUpdate() {
    // Coming after the frame's ordinary updates, this already sees a camera size that was changed
    // in them.
    if (_isBackground) FitToView();
}

void GradientTexture::FitToView() {
    if (!_spriteRenderer || !MainCamera()) return;
    GetTransform()->SetLocalScale(ViewFitting::CoveringScale(*_spriteRenderer, *MainCamera()));
}

REGISTER_COMPONENT(Gradient3Texture, GradientTexture);

void Gradient3Texture::Describe(Fields<Gradient3Texture>& fields) {
    fields.Add("_middleColor", &Gradient3Texture::_middleColor)
        .Add("_isRecolourAnim", &Gradient3Texture::_isRecolourAnim);
}

void Gradient3Texture::ResetTexture() {
    if (!_spriteRenderer) return;
    // Passing no texture keeps the sprite, which the shader colours, but still brings the sorting
    // order and the fit.
    UpdateTexture(nullptr, _spriteRenderer, true);
    // The renderer's own copy is changed, so that others with the same material keep their
    // colours.
    Material& material = *_spriteRenderer->OwnMaterial();
    material.SetColor("_ColorTop", TopColor);
    material.SetColor("_ColorMid", _middleColor);
    material.SetColor("_ColorBot", BottomColor);
    material.SetFloat("_Middle", _initialOffset);
    if (_isRecolourAnim) RecolourAnimation::InitNonDefaultRecolourable(_spriteRenderer);
    material.SetFloat("_YScale", 0.05f);
    material.SetFloat("_XScale", 5.f);
}

}  // namespace game
