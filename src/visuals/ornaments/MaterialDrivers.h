/// Small components that feed values to the shader of their sprite or image.
#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace game {

/// Raises one parameter steadily.
class AnimateMaterialSetting : public Component {
public:
    static void Describe(Fields<AnimateMaterialSetting>& fields);

    std::string Setting;
    float Speed = 0.f;  ///< A second.
    float Delta = 0.f;  ///< The value so far.

private:
    void OnCreate() override;
    void OnUpdate() override;

    MaterialPtr _material;
};

/// For "Materials/Scrolling".
class AnimateTextureOffset : public Component {
public:
    static void Describe(Fields<AnimateTextureOffset>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 _speed{0.f};  ///< Sprite sizes a second.
    Vec2 _offset{0.f};
    MaterialPtr _material;
};

/// For "Materials/Dissolve". An animation drives the amount.
class DissolveShader : public Component {
public:
    static void Describe(Fields<DissolveShader>& fields);

    float _dissolveAmount = 0.f;

private:
    void OnStart() override;
    void OnUpdate() override;

    MaterialPtr _material;
};

/// For "Materials/TextureSwitcher", a blend of four sprites.
class TextureSwitcherShader : public Component {
public:
    static void Describe(Fields<TextureSwitcherShader>& fields);

    /// The weight of a sprite, numbered from 0.
    void SetAlpha(int alphaId, float alpha);

private:
    void OnStart() override;

    SpritePtr _tex1, _tex2, _tex3, _tex4;
    MaterialPtr _material;
};

}  // namespace game
