/*
 * Runs the passes of four full-screen camera effects. Each Apply copies its fields into shader
 * parameters and ends with a blit to no destination, which hands the picture on to whatever
 * follows. Blur and bloom first work on small temporary pictures and share BlurInPlace, while
 * vignette and frost manage with a single pass.
 */
#include "engine/render/effects/CameraEffects.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Blurring is done on a picture about this high, whatever the screen.
constexpr int kBlurRows = 180;

/// Shrinks in halves, since one filtered read sees only four pixels.
TexturePtr Shrunk(Blitter& blitter, const Texture& source, int rows) {
    TexturePtr smaller = blitter.Temporary(source.Size() / 2);
    blitter.Blit(source, smaller.get());
    // Stops before a further halving would fall below `rows`. With 180 rows, a source 1080 high
    // goes to 540 and then 270, since 135 would be too few. At least one halving is made, however
    // small the source.
    return smaller->Size().y / 2 >= rows ? Shrunk(blitter, *smaller, rows) : smaller;
}

/// `reach` is in picture heights.
void BlurInPlace(Blitter& blitter, const Texture& picture, Material& blur, float reach) {
    const TexturePtr across = blitter.Temporary(picture.Size());
    const Vec2 size(picture.Size());
    // Each round blurs sideways into `across` and then upwards back into `picture`, so the result
    // ends where it began and `picture` must be a render target. The second round steps twice as
    // far as the first.
    for (const float step : {reach * 0.2f, reach * 0.4f}) {
        // Texture coordinates span the width, so a step in heights is scaled by height over width
        // to look equally long both ways: 0.01 on 320 by 180 becomes 0.005625.
        blur.SetVector("_Step", {step * size.y / size.x, 0.f, 0.f, 0.f});
        blitter.Blit(picture, across.get(), &blur);
        blur.SetVector("_Step", {0.f, step, 0.f, 0.f});
        blitter.Blit(*across, &picture, &blur);
    }
}

}  // namespace

REGISTER_COMPONENT(BlurEffect);

void BlurEffect::Describe(Fields<BlurEffect>& fields) {
    fields.Add("blurSize", &BlurEffect::BlurSize);
}

void BlurEffect::Apply(Blitter& blitter, const Texture& source) {
    // Shrinking is a blur in itself, so a slight one shrinks less.
    const TexturePtr small = Shrunk(blitter, source, BlurSize < 0.5f ? 2 * kBlurRows : kBlurRows);
    // Divides by the constant, not by the height of `small`, so the reach stays the same share of
    // the picture whichever size was chosen above.
    BlurInPlace(blitter, *small, *_blur, BlurSize / kBlurRows);
    blitter.Blit(*small, nullptr);
}

REGISTER_COMPONENT(BloomEffect);

void BloomEffect::Describe(Fields<BloomEffect>& fields) {
    fields.Add("threshold", &BloomEffect::Threshold).Add("intensity", &BloomEffect::Intensity);
}

void BloomEffect::Apply(Blitter& blitter, const Texture& source) {
    constexpr int kGlowRows = kBlurRows / 2;
    constexpr float kReach = 0.05f;
    // Multiplies before dividing to keep the proportions in whole numbers: 1920 by 1080 gives 160
    // by 90. Dividing first would make it 90 by 90.
    const TexturePtr glow = blitter.Temporary(source.Size() * kGlowRows / source.Size().y);
    _bright->SetFloat("_Threshold", Threshold);
    blitter.Blit(source, glow.get(), _bright.get());
    BlurInPlace(blitter, *glow, *_blur, kReach);
    _combine->SetTexture("_Glow", glow);
    _combine->SetFloat("_Intensity", Intensity);
    // Reads the source again at full size, so only the glow is coarse.
    blitter.Blit(source, nullptr, _combine.get());
}

REGISTER_COMPONENT(VignetteEffect);

void VignetteEffect::Describe(Fields<VignetteEffect>& fields) {
    fields.Add("intensity", &VignetteEffect::Intensity)
        .Add("chromaticAberration", &VignetteEffect::ChromaticAberration)
        .Add("axialAberration", &VignetteEffect::AxialAberration)
        .Add("blurDistance", &VignetteEffect::BlurDistance)
        .Add("luminanceDependency", &VignetteEffect::LuminanceDependency)
        .Add("blur", &VignetteEffect::Blur)
        .Add("blurSpread", &VignetteEffect::BlurSpread);
}

void VignetteEffect::Apply(Blitter& blitter, const Texture& source) {
    _material->SetFloat("_Intensity", Intensity);
    _material->SetFloat("_Chromatic", ChromaticAberration);
    // A zero in either factor removes these fringes; the chromatic ones are not scaled by the
    // distance.
    _material->SetFloat("_Axial", AxialAberration * BlurDistance);
    _material->SetFloat("_LuminanceDependency", LuminanceDependency);
    _material->SetFloat("_Blur", Blur);
    _material->SetFloat("_BlurSpread", BlurSpread);
    blitter.Blit(source, nullptr, _material.get());
}

REGISTER_COMPONENT(FrostEffect);

void FrostEffect::Describe(Fields<FrostEffect>& fields) {
    fields.Add("frostAmount", &FrostEffect::FrostAmount)
        .Add("minFrost", &FrostEffect::MinFrost)
        .Add("maxFrost", &FrostEffect::MaxFrost)
        .Add("edgeSharpness", &FrostEffect::EdgeSharpness)
        .Add("seeThrough", &FrostEffect::SeeThrough)
        .Add("distortion", &FrostEffect::Distortion);
}

void FrostEffect::Apply(Blitter& blitter, const Texture& source) {
    // The same value that IsIdle tests. With a minimum of 0.2 and a maximum of 0.8, an amount of
    // 0.5 gives 0.5, and an amount of 0 still shows 0.2.
    _material->SetFloat("_Amount", Coverage());
    _material->SetFloat("_EdgeSharpness", EdgeSharpness);
    _material->SetFloat("_SeeThrough", SeeThrough);
    _material->SetFloat("_Distortion", Distortion);
    blitter.Blit(source, nullptr, _material.get());
}

}  // namespace engine
