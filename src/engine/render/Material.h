/// A shader with values for its parameters.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Material;
class Shader;
using MaterialPtr = std::shared_ptr<Material>;

enum class BlendMode { Alpha, Additive, Opaque };

/// Copies are cheap to draw: whatever has the same shader and equal values goes into one batch. Any name may be set
/// and read back, whether or not the shader uses it. A material file is a flat object:
///
///     {"shader": "Recolour", "blend": "Additive", "_YScale": 0.1, "_Color": "#ffcc00", "_Tex1": "Textures/UI/Rim"}
///
/// with "textureScale": [0.4, 1] for `MainTextureScale`.
class Material {
public:
    /// Everything that two draws must agree on to share a batch, laid out as the shader declares it.
    struct Bindings {
        const Shader* shader = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::vector<float> uniforms;
        std::vector<const Texture*> textures;

        bool operator==(const Bindings&) const = default;
    };

    /// A new material of the shader "Shaders/<shaderName>.frag".
    static MaterialPtr Create(const std::string& shaderName);
    /// The one shared material at a resource path such as "Materials/OutlineMat", or none.
    static MaterialPtr Find(const std::string& resourcePath);
    /// As `Find`, but a missing material throws.
    static MaterialPtr Load(const std::string& resourcePath);
    /// Texture times colour: what is used where no material is given.
    static const Material& Default();

    explicit Material(const Shader& shader);
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    /// The file it was loaded or copied from, if any.
    const std::string& ResourcePath() const { return _resourcePath; }
    void SetBlend(BlendMode blend) { _bindings.blend = blend; }

    void SetFloat(std::string_view name, float value) { SetFloatArray(name, {&value, 1}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vec4 value) { SetFloatArray(name, {&value.x, 4}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetFloatArray(std::string_view name, std::span<const float> values);
    void SetTexture(std::string_view name, TexturePtr texture);
    /// Sets the sprite's texture, and its corners on that texture as the vector `name` + "Rect".
    void SetTexture(std::string_view name, const SpritePtr& sprite);

    /// What was set, else the shader's default, else zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::span<const float> GetFloatArray(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    /// The main colour, "_Color", which multiplies the colour of every vertex whatever the shader.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { SetColor(kMainColor, color); }

    /// How lines and trails lay out their texture coordinates: u = distance along the line * scale + offset.
    Vec2 MainTextureScale{1.f};
    Vec2 MainTextureOffset{0.f};

    const Bindings& GetBindings() const;
    Vec4 PerSpriteValues() const;

private:
    static constexpr std::string_view kMainColor = "_Color";

    void Refresh() const;

    std::string _resourcePath;
    std::map<std::string, std::vector<float>, std::less<>> _values;
    std::map<std::string, TexturePtr, std::less<>> _textures;
    Color _color;
    mutable Bindings _bindings;
    mutable Vec4 _perSprite{0.f};
    mutable bool _stale = true;
};

}  // namespace engine
