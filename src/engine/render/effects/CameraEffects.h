/// The stock image effects: blur, bloom, a vignette with colour fringes, and frost.
#pragma once

#include "engine/render/effects/ImageEffect.h"

namespace engine {

class BlurEffect : public ImageEffect {
public:
    static void Describe(Fields<BlurEffect>& fields);

    bool IsIdle() const override { return BlurSize <= 0.f; }
    void Apply(Blitter& blitter, const Texture& source) override;

    float BlurSize = 3.f;  ///< 3 reaches about a sixtieth of the picture's height.

private:
    MaterialPtr _blur = ScreenMaterial("Screen/Blur");
};

/// Lets what is brighter than a threshold glow.
class BloomEffect : public ImageEffect {
public:
    static void Describe(Fields<BloomEffect>& fields);

    bool IsIdle() const override { return Threshold >= 1.f || Intensity <= 0.f; }
    void Apply(Blitter& blitter, const Texture& source) override;

    float Threshold = 0.7f;
    float Intensity = 0.5f;

private:
    MaterialPtr _bright = ScreenMaterial("Screen/Bright");
    MaterialPtr _blur = ScreenMaterial("Screen/Blur");
    MaterialPtr _combine = ScreenMaterial("Screen/Bloom");
};

class VignetteEffect : public ImageEffect {
public:
    static void Describe(Fields<VignetteEffect>& fields);

    bool IsIdle() const override {
        return Intensity == 0.f && ChromaticAberration == 0.f && AxialAberration == 0.f && Blur == 0.f;
    }
    void Apply(Blitter& blitter, const Texture& source) override;

    float Intensity = 0.f;            ///< 1 blacks out the corners.
    float ChromaticAberration = 0.f;  ///< Fringes that grow towards the edges; 5 is plain to see.
    float AxialAberration = 0.f;      ///< Fringes all over.
    float BlurDistance = 1.f;         ///< Scales how far those fringes reach.
    float LuminanceDependency = 0.f;  ///< 1 keeps fringes to the bright parts of the picture.
    float Blur = 0.f;                 ///< How much of a softened picture shows in the corners.
    float BlurSpread = 1.f;           ///< How soft it is, in thousandths of the picture's size.

private:
    MaterialPtr _material = ScreenMaterial("Screen/Vignette");
};

/// Ice that creeps in from the edges of the picture.
class FrostEffect : public ImageEffect {
public:
    static void Describe(Fields<FrostEffect>& fields);

    bool IsIdle() const override { return Coverage() <= 0.f; }
    void Apply(Blitter& blitter, const Texture& source) override;

    float FrostAmount = 0.f;  ///< From `MinFrost` at 0 to `MaxFrost` at 1.
    float MinFrost = 0.f;
    float MaxFrost = 1.f;
    float EdgeSharpness = 1.f;
    float SeeThrough = 0.2f;
    float Distortion = 0.1f;

private:
    float Coverage() const { return Clamp01(Lerp(MinFrost, MaxFrost, Clamp01(FrostAmount))); }

    MaterialPtr _material = ScreenMaterial("Screen/Frost");
};

}  // namespace engine
