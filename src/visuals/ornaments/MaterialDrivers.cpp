/*
 * Passes component fields to shader parameters through a material fetched once from the object.
 * Two components add speed times frame time to a running value, one forwards a field that
 * something else changes, and one sets its textures at start and then takes weights on request.
 * Each checks that it got a material before writing to it, so without one nothing is drawn
 * differently.
 */
#include "visuals/ornaments/MaterialDrivers.h"

#include "engine/scene/Fields.h"
#include "visuals/DrivenMaterial.h"

namespace game {

REGISTER_COMPONENT(AnimateMaterialSetting);

void AnimateMaterialSetting::Describe(Fields<AnimateMaterialSetting>& fields) {
    fields.Add("_setting", &AnimateMaterialSetting::Setting)
        .Add("_speed", &AnimateMaterialSetting::Speed)
        .Add("_delta", &AnimateMaterialSetting::Delta);
}

void AnimateMaterialSetting::OnCreate() {
    _material = DrivenMaterial(*GetObject());
}

void AnimateMaterialSetting::OnUpdate() {
    if (!_material) return;
    // Scaling by frame time makes the pace independent of frame rate. The sum starts from the
    // described value and is not wrapped: from 0.25 at speed 0.5, it is 1.25 after two seconds.
    Delta += Speed * Time::Delta();
    _material->SetFloat(Setting, Delta);
}

REGISTER_COMPONENT(AnimateTextureOffset);

void AnimateTextureOffset::Describe(Fields<AnimateTextureOffset>& fields) {
    fields.Add("_speed", &AnimateTextureOffset::_speed).Add("_offset", &AnimateTextureOffset::_offset);
}

void AnimateTextureOffset::OnStart() {
    _material = DrivenMaterial(*GetObject());
}

void AnimateTextureOffset::OnUpdate() {
    if (!_material) return;
    _offset += _speed * Time::Delta();
    _material->SetFloat("_TextureOffsetX", _offset.x);
    _material->SetFloat("_TextureOffsetY", _offset.y);
}

REGISTER_COMPONENT(DissolveShader);

void DissolveShader::Describe(Fields<DissolveShader>& fields) {
    fields.Add("_dissolveAmount", &DissolveShader::_dissolveAmount);
}

void DissolveShader::OnStart() {
    _material = DrivenMaterial(*GetObject());
}

void DissolveShader::OnUpdate() {
    // Written every frame because the amount can change at any time without a call to this
    // component.
    if (_material) _material->SetFloat("_SliceAmount", _dissolveAmount);
}

REGISTER_COMPONENT(TextureSwitcherShader);

void TextureSwitcherShader::Describe(Fields<TextureSwitcherShader>& fields) {
    fields.Add("_tex1", &TextureSwitcherShader::_tex1)
        .Add("_tex2", &TextureSwitcherShader::_tex2)
        .Add("_tex3", &TextureSwitcherShader::_tex3)
        .Add("_tex4", &TextureSwitcherShader::_tex4);
}

// An id outside 0 to 3 is ignored, and so is a call made before `OnStart` has fetched the
// material: that weight is not remembered for later.
void TextureSwitcherShader::SetAlpha(int alphaId, float alpha) {
    static constexpr std::array kWeights{"_T1Alpha", "_T2Alpha", "_T3Alpha", "_T4Alpha"};
    if (_material && alphaId >= 0 && alphaId < std::ssize(kWeights)) _material->SetFloat(kWeights[alphaId], alpha);
}

void TextureSwitcherShader::OnStart() {
    _material = DrivenMaterial(*GetObject());
    if (!_material) return;
    // Only the textures are set here. The weights keep the material's own values until `SetAlpha`
    // is called.
    _material->SetTexture("_Tex1", _tex1);
    _material->SetTexture("_Tex2", _tex2);
    _material->SetTexture("_Tex3", _tex3);
    _material->SetTexture("_Tex4", _tex4);
}

}  // namespace game
