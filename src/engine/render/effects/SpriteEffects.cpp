/*
 * Chooses the material that a sprite is painted with from the effects on its object. MaterialFor
 * asks each enabled effect to Configure its own material, which both writes the current fields
 * into the shader's parameters and answers whether there is anything to show. As this happens on
 * each call, a changed field needs no notification. The nine effects differ in their parameters
 * and in what counts as having nothing to show.
 */
#include "engine/render/effects/SpriteEffects.h"

#include "engine/scene/Fields.h"

namespace engine {

const Material* SpriteEffect::MaterialFor(const Object& object, const Material* plain) {
    const Material* material = plain;
    for (const SpriteEffect* effect : object.GetAll<SpriteEffect>()) {
        // A disabled effect is not configured at all. There is no early exit, because a later
        // effect replaces an earlier one; they do not add up. A grey effect followed by a liquify
        // of strength 0 still shows grey. The pointer belongs to the effect, so it must not
        // outlive it.
        if (effect->IsEnabled() && effect->Configure(*effect->_material)) material = effect->_material.get();
    }
    return material;
}

REGISTER_COMPONENT(GrayScaleEffect);

void GrayScaleEffect::Describe(Fields<GrayScaleEffect>& fields) {
    fields.Add("effectAmount", &GrayScaleEffect::EffectAmount);
}

bool GrayScaleEffect::Configure(Material& material) const {
    material.SetFloat("_EffectAmount", EffectAmount);
    return EffectAmount > 0.f;
}

REGISTER_COMPONENT(GoldShineEffect);

void GoldShineEffect::Describe(Fields<GoldShineEffect>& fields) {
    fields.Add("alpha", &GoldShineEffect::Alpha).Add("gilding", &GoldShineEffect::Gilding);
}

bool GoldShineEffect::Configure(Material& material) const {
    material.SetFloat("_Alpha", Alpha);
    material.SetFloat("_Gilding", Gilding);
    // Gilding has no say here: at 0 the glint is still to be painted.
    return Alpha > 0.f;
}

REGISTER_COMPONENT(FourGradientEffect);

void FourGradientEffect::Describe(Fields<FourGradientEffect>& fields) {
    fields.Add("color1", &FourGradientEffect::Color1)
        .Add("color2", &FourGradientEffect::Color2)
        .Add("color3", &FourGradientEffect::Color3)
        .Add("color4", &FourGradientEffect::Color4)
        .Add("offsetY", &FourGradientEffect::OffsetY);
}

bool FourGradientEffect::Configure(Material& material) const {
    material.SetColor("_Color1", Color1);
    material.SetColor("_Color2", Color2);
    material.SetColor("_Color3", Color3);
    material.SetColor("_Color4", Color4);
    material.SetFloat("_OffsetY", OffsetY);
    // No setting counts as neutral, so the gradient shows for as long as the component is enabled.
    return true;
}

REGISTER_COMPONENT(SpriteBlurEffect);

void SpriteBlurEffect::Describe(Fields<SpriteBlurEffect>& fields) {
    fields.Add("amount", &SpriteBlurEffect::Amount);
}

bool SpriteBlurEffect::Configure(Material& material) const {
    material.SetFloat("_Amount", Amount);
    return Amount > 0.f;
}

REGISTER_COMPONENT(LiquifyEffect);

void LiquifyEffect::Describe(Fields<LiquifyEffect>& fields) {
    fields.Add("strength", &LiquifyEffect::Strength);
}

bool LiquifyEffect::Configure(Material& material) const {
    material.SetFloat("_Strength", Strength);
    // Either sign counts, so a strength of -0.1 still shows, unlike the amounts above that must be
    // positive.
    return Strength != 0.f;
}

REGISTER_COMPONENT(ColorChangeEffect);

void ColorChangeEffect::Describe(Fields<ColorChangeEffect>& fields) {
    fields.Add("saturation", &ColorChangeEffect::Saturation).Add("brightness", &ColorChangeEffect::Brightness);
}

bool ColorChangeEffect::Configure(Material& material) const {
    material.SetFloat("_Saturation", Saturation);
    material.SetFloat("_Brightness", Brightness);
    // Neutral is 1 here, not 0, and one value that departs from it is enough.
    return Saturation != 1.f || Brightness != 1.f;
}

REGISTER_COMPONENT(BlackHoleEffect);

void BlackHoleEffect::Describe(Fields<BlackHoleEffect>& fields) {
    fields.Add("distortion", &BlackHoleEffect::Distortion)
        .Add("hole", &BlackHoleEffect::Hole)
        .Add("speed", &BlackHoleEffect::Speed);
}

bool BlackHoleEffect::Configure(Material& material) const {
    material.SetFloat("_Distortion", Distortion);
    material.SetFloat("_Hole", Hole);
    material.SetFloat("_Speed", Speed);
    // Takes over even with all three fields at 0, hiding effects before it on the object until it
    // is disabled.
    return true;
}

REGISTER_COMPONENT(ShinyReflectionEffect);

void ShinyReflectionEffect::Describe(Fields<ShinyReflectionEffect>& fields) {
    fields.Add("location", &ShinyReflectionEffect::Location)
        .Add("width", &ShinyReflectionEffect::Width)
        .Add("gloss", &ShinyReflectionEffect::Gloss);
}

bool ShinyReflectionEffect::Configure(Material& material) const {
    material.SetFloat("_Location", Location);
    material.SetFloat("_Width", Width);
    material.SetFloat("_Gloss", Gloss);
    // Only gloss decides. A band swept off the sprite by its location still keeps this material in
    // place.
    return Gloss > 0.f;
}

REGISTER_COMPONENT(ClippingEffect);

void ClippingEffect::Describe(Fields<ClippingEffect>& fields) {
    fields.Add("clipAmount", &ClippingEffect::ClipAmount).Add("bwAmount", &ClippingEffect::BwAmount);
}

bool ClippingEffect::Configure(Material& material) const {
    material.SetFloat("_ClipAmount", ClipAmount);
    material.SetFloat("_BwAmount", BwAmount);
    // Either part works alone: with nothing clipped and a grey amount of 0.5, the whole sprite is
    // still repainted.
    return ClipAmount > 0.f || BwAmount > 0.f;
}

}  // namespace engine
