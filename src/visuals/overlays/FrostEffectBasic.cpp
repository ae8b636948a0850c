/*
 * Runs a single overlay sprite whose shader draws frost. Beginning and ending a freeze start
 * tweens on the sprite's colour, the frost amount and the shader's light. The amount is only a
 * field, which the frame update maps and sends to the material, and the late update then refits
 * the overlay to the camera. Either call first kills the tweens of the other.
 */
#include "visuals/overlays/FrostEffectBasic.h"

#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "visuals/camera/ViewFitting.h"

namespace game {

REGISTER_COMPONENT(FrostEffectBasic);

void FrostEffectBasic::Describe(Fields<FrostEffectBasic>& fields) {
    fields.Add("_frostIdleColour", &FrostEffectBasic::_frostIdleColour)
        .Add("_frostEndColour", &FrostEffectBasic::_frostEndColour)
        .Add("_frostAmount", &FrostEffectBasic::FrostAmount)
        .Add("minFrost", &FrostEffectBasic::minFrost)
        .Add("maxFrost", &FrostEffectBasic::maxFrost)
        .Action("BeginFrost", &FrostEffectBasic::BeginFrost)
        .Action("EndFrost", &FrostEffectBasic::EndFrost);
}

FrostEffectBasic* FrostEffectBasic::SpawnFrostEffect() {
    // Relies on the new object's `OnCreate` to set `_instance`, which is then returned.
    if (!_instance) Instantiate(Template{"Prefabs/Effects/FrostEffectBasicPrefab"}, {.position = Vec3(0.f)});
    return _instance;
}

void FrostEffectBasic::BeginFrost() {
    constexpr float kSeconds = 0.6f;
    // This also removes the completion call of an unfinished `EndFrost`, which would otherwise
    // switch the renderer off in the middle of the new freeze.
    KillTweens();
    _renderer->SetEnabled(true);
    FrostAmount = 0.f;
    Tweens::Tint(_renderer, _frostEndColour, kSeconds).SetEase(Ease::OutQuint);
    Tweens::To(this, FrostAmount, 1.f, kSeconds).SetEase(Ease::Linear);
    MoveLight(8.f, 1.5f, Ease::InQuad);
}

void FrostEffectBasic::EndFrost(bool immediate) {
    constexpr float kSeconds = 0.8f;
    KillTweens();
    if (immediate) {
        FrostAmount = 0.f;
        _renderer->SetColor(_frostIdleColour);
        return _renderer->SetEnabled(false);
    }
    // The ice stays where it is and fades, rather than drawing back.
    Tweens::Tint(_renderer, _frostIdleColour, kSeconds).SetEase(Ease::OutQuad);
    // The amount heads for 1 here too. The tint towards the idle colour does the fading, and the
    // renderer is switched off only when this tween completes.
    Tweens::To(this, FrostAmount, 1.f, kSeconds).SetEase(Ease::OutQuad).OnComplete([this] {
        _renderer->SetEnabled(false);
    });
    MoveLight(-2.f, 0.75f, Ease::OutQuad);
}

void FrostEffectBasic::OnCreate() {
    // The first overlay wins, and a second one removes itself before it touches the shared
    // reference.
    if (_instance) return GetObject()->DestroyNow();
    _instance = this;
    _renderer = Get<SpriteRenderer>();
    if (_renderer) _material = _renderer->OwnMaterial();
}

void FrostEffectBasic::OnUpdate() {
    // With limits of 0.2 and 0.6, an amount of 0.5 gives 0.4. The outer clamp keeps the result
    // within 0 to 1 even if the limits are set beyond that.
    if (_material) _material->SetFloat("_FrostAmount", Clamp01(Lerp(minFrost, maxFrost, Clamp01(FrostAmount))));
}

void FrostEffectBasic::ResetPosition() {
    const Camera* camera = Camera::Main();
    if (!camera || !_renderer) return;
    const bool turned = GeneralTools::IsWidescreen();
    ViewFitting::Attach(*GetObject(), *camera);
    GetTransform()->SetLocalAngle(turned ? 90.f : 0.f);
    GetTransform()->SetLocalScale(ViewFitting::CoveringScale(*_renderer, *camera, turned));
}

// Two targets are needed: the tint runs on the renderer, while the amount and the light run on
// this component.
void FrostEffectBasic::KillTweens() const {
    Tweens::Kill(this);
    Tweens::Kill(_renderer);
}

void FrostEffectBasic::MoveLight(float height, float duration, Ease ease) {
    // Starts from the light's present place, so an interrupted move carries on without a jump.
    // Only the height differs between callers; x and z always end at -3 and -2.5.
    Tweens::Value(this, _material->GetVector("_LightPos"), Vec4(-3.f, height, -2.5f, 0.f), duration,
                  [this](Vec4 light) { _material->SetVector("_LightPos", light); })
        .SetEase(ease);
}

}  // namespace game
