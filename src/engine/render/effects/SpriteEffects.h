/// Components that change how the sprite, or interface image, on their object is painted.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// While it is enabled and has something to show, an effect's shader stands in for the sprite's material. Of several
/// such effects on one object, the last shows.
class SpriteEffect : public Component {
public:
    /// What to paint `object`'s picture with just now, given the material it would have without effects.
    static const Material* MaterialFor(const Object& object, const Material* plain);

protected:
    explicit SpriteEffect(const std::string& shaderName) : _material(Material::Create("Effects/" + shaderName)) {}

    /// Sets the shader's parameters; false when it would change nothing.
    virtual bool Configure(Material& material) const = 0;

private:
    MaterialPtr _material;
};

class GrayScaleEffect : public SpriteEffect {
public:
    GrayScaleEffect() : SpriteEffect("GrayScale") {}
    static void Describe(Fields<GrayScaleEffect>& fields);

    float EffectAmount = 1.f;  ///< 0 full colour, 1 grey.

private:
    bool Configure(Material& material) const override;
};

/// Gilds the sprite, and sweeps a glint across it now and then.
class GoldShineEffect : public SpriteEffect {
public:
    GoldShineEffect() : SpriteEffect("GoldShine") {}
    static void Describe(Fields<GoldShineEffect>& fields);

    float GetAlpha() const { return Alpha; }
    void SetAlpha(float alpha) { Alpha = alpha; }

    float Alpha = 1.f;    ///< How much of the effect shows.
    float Gilding = 1.f;  ///< 0 keeps the sprite's colours under the glint.

private:
    bool Configure(Material& material) const override;
};

/// Paints the sprite's rectangle with four colours from top to bottom.
class FourGradientEffect : public SpriteEffect {
public:
    FourGradientEffect() : SpriteEffect("FourGradient") {}
    static void Describe(Fields<FourGradientEffect>& fields);

    Color Color1, Color2, Color3, Color4;
    float OffsetY = 0.f;  ///< Moves the colours up, in sprite heights.

private:
    bool Configure(Material& material) const override;
};

class SpriteBlurEffect : public SpriteEffect {
public:
    SpriteBlurEffect() : SpriteEffect("Blur") {}
    static void Describe(Fields<SpriteBlurEffect>& fields);

    float Amount = 0.f;  ///< 4 is well out of focus.

private:
    bool Configure(Material& material) const override;
};

class LiquifyEffect : public SpriteEffect {
public:
    LiquifyEffect() : SpriteEffect("Liquify") {}
    static void Describe(Fields<LiquifyEffect>& fields);

    float Strength = 0.f;  ///< How far the picture wavers, in sprite widths.

private:
    bool Configure(Material& material) const override;
};

class ColorChangeEffect : public SpriteEffect {
public:
    ColorChangeEffect() : SpriteEffect("ColorChange") {}
    static void Describe(Fields<ColorChangeEffect>& fields);

    float Saturation = 1.f;
    float Brightness = 1.f;

private:
    bool Configure(Material& material) const override;
};

/// A glossy reflection: a slanted band of light across the sprite, which a tween can sweep by its location.
class ShinyReflectionEffect : public SpriteEffect {
public:
    ShinyReflectionEffect() : SpriteEffect("ShinyReflection") {}
    static void Describe(Fields<ShinyReflectionEffect>& fields);

    float Location = 0.5f;  ///< Where the band crosses the sprite's middle: 0 at its left edge, 1 at its right.
    float Width = 0.25f;    ///< Sprite widths.
    float Gloss = 0.6f;     ///< 0 shows nothing; 1 turns the middle of the band white.

private:
    bool Configure(Material& material) const override;
};

/// Winds the sprite round its centre and swallows it.
class BlackHoleEffect : public SpriteEffect {
public:
    BlackHoleEffect() : SpriteEffect("BlackHole") {}
    static void Describe(Fields<BlackHoleEffect>& fields);

    float Distortion = 0.f;  ///< -1 to 1.
    float Hole = 0.f;        ///< 0 leaves it whole, 1 leaves nothing.
    float Speed = 0.f;       ///< Radians a second.

private:
    bool Configure(Material& material) const override;
};

/// Cuts the sprite away from the top, as a gauge empties, and can grey what is left.
class ClippingEffect : public SpriteEffect {
public:
    ClippingEffect() : SpriteEffect("Clipping") {}
    static void Describe(Fields<ClippingEffect>& fields);

    float ClipAmount = 0.f;  ///< How much is cut away, from the top.
    float BwAmount = 0.f;    ///< 0 full colour, 1 grey.

private:
    bool Configure(Material& material) const override;
};

}  // namespace engine
