/*
 * Keeps the ground shader's parameters in step with the paint and the level's state. The blur
 * distance is the switch: above 0 the paint decides where colour shows, and at 0 colour covers
 * everything. `OnLateUpdate` reads that value back from the material, moves `_Flooded` towards the
 * matching end and passes on the area that the paint camera covers.
 */
#include "visuals/recolour/LevelBackground.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

/// How long colour takes to rise over the ground, or to drain off it, without any paint.
constexpr float kTideSeconds = 1.1f;

}  // namespace

REGISTER_COMPONENT(LevelBackground, LevelSerializable);

void LevelBackground::Describe(Fields<LevelBackground>& fields) {
    fields.Add("_blurTexture", &LevelBackground::_blurTexture)
        .Add("_flipX", &LevelBackground::_flipX)
        .Add("_vignetteOpacity", &LevelBackground::_vignetteOpacity)
        .Add("_useDark", &LevelBackground::_useDark)
        .Add("_useLight", &LevelBackground::_useLight)
        .Add("_dominantGreenIsBlue", &LevelBackground::_dominantGreenIsBlue)
        .Add("_dominantRedIsBlue", &LevelBackground::_dominantRedIsBlue)
        .Add("_dominantGreenIsRed", &LevelBackground::_dominantGreenIsRed)
        .Action("SetCanBeBlackAndWhite", &LevelBackground::SetCanBeBlackAndWhite);
}

void LevelBackground::SetCanBeBlackAndWhite(bool canBeBw) {
    _canBeBw = canBeBw;
    SetBlurDistance(canBeBw ? kGreyBlurDistance : 0.f);
}

void LevelBackground::CompleteFlood() {
    // The distance alone would let colour rise over 1.1 s; setting `_Flooded` as well skips that
    // wait.
    SetBlurDistance(0.f);
    SetParameter("_Flooded", 1.f);
}

void LevelBackground::OnCreate() {
    _renderer = Get<Renderer>();
}

void LevelBackground::OnStart() {
    if (_renderer) _renderer->OwnMaterial()->SetTexture("_ColourableTex", _blurTexture);
    SetParameter("_FlipX", _flipX);
    SetParameter("_UseDark", _useDark);
    SetParameter("_UseLight", _useLight);
    SetParameter("_DominantGreenIsBlue", _dominantGreenIsBlue);
    SetParameter("_DominantRedIsBlue", _dominantRedIsBlue);
    SetParameter("_DominantGreenIsRed", _dominantGreenIsRed);

    for (Image* image : World::FindAll<Image>()) {
        if (image->GetObject()->Name() == "Vignette") return image->SetAlpha(_vignetteOpacity / 255.f);
    }
}

void LevelBackground::OnUpdate() {
    // Repeated on each update, so that a blur distance set elsewhere doesn't bring the grey back
    // for good.
    if (!_canBeBw) SetBlurDistance(0.f);
}

void LevelBackground::OnLateUpdate() {
    if (!_renderer) return;
    Material& material = *_renderer->OwnMaterial();
    FollowPaintCamera(material);
    const float wanted = material.GetFloat("_BlurDistance") <= 0.f ? 1.f : 0.f;
    // The full way from 0 to 1 takes 1.1 s: a frame of 0.055 s moves it by 0.05.
    material.SetFloat("_Flooded", MoveTowards(material.GetFloat("_Flooded"), wanted, Time::Delta() / kTideSeconds));
}

void LevelBackground::SetParameter(std::string_view name, float value) {
    if (_renderer) _renderer->OwnMaterial()->SetFloat(name, value);
}

void LevelBackground::FollowPaintCamera(Material& material) {
    if (!_paintCamera && _blurTexture) {
        for (Camera* camera : World::FindAll<Camera>()) {
            // The paint camera is known by its target texture, and the search is repeated each
            // frame until one is found.
            if (camera->TargetTexture == _blurTexture) _paintCamera = camera;
        }
    }
    material.SetFloat("_HasPaint", _paintCamera ? 1.f : 0.f);
    if (!_paintCamera) return;
    const Rect view = _paintCamera->ViewBounds();
    // Holds the inverse size, so that a multiplication maps a place into the view: 5 units from
    // the left edge of a view 20 wide gives 5 * 0.05 = 0.25.
    material.SetVector("_ColourableArea", {view.min, 1.f / view.Size()});
}

}  // namespace game
