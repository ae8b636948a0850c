/*
 * Keeps a shader's parameters by name and packs them, when next asked, into the order the shader
 * declares. Setters for values and textures store them and mark the material stale; `GetBindings`
 * and `PerSpriteValues` call `Refresh` if needed. The packed uniforms and textures are part of
 * what two draws must share to be batched, while the per-sprite values are kept apart. `Find`
 * builds a material from its JSON file and shares that one object among its callers.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "engine/render/Shader.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/ValueReader.h"

namespace engine {
namespace {

template <class T>
T Read(const Json& json) {
    T value{};
    FieldCodec<T>::Unpack(ReadValue(json, TypeOf<T>()), value);
    return value;
}

void ReadEntry(Material& material, const std::string& key, const Json& value) {
    if (key == "blend") {
        material.SetBlend(Read<BlendMode>(value));
    } else if (key == "textureScale") {
        material.MainTextureScale = Read<Vec2>(value);
    } else if (!key.starts_with('_')) {
        // `Find` has already used "shader" to create the material. Other unknown keys without an
        // underscore are refused, which catches misspelt settings.
        if (key != "shader") throw ResourceError(fmt::format("unknown key \"{}\"", key));
    } else if (!value.is_string()) {
        material.SetFloatArray(key, Read<std::vector<float>>(value));
    } else if (const auto text = value.get<std::string>(); text.starts_with('#')) {
        // Text starting with '#' is a colour. Other text is tried as a sprite first, which also
        // sets its corners on the texture, and only then loaded as a plain texture.
        material.SetColor(key, Read<Color>(value));
    } else if (const SpritePtr sprite = Sprite::Find(text)) {
        material.SetTexture(key, sprite);
    } else {
        material.SetTexture(key, Texture::Load(text));
    }
}

}  // namespace

MaterialPtr Material::Create(const std::string& shaderName) {
    return std::make_shared<Material>(Shader::Find(shaderName));
}

MaterialPtr Material::Find(const std::string& resourcePath) {
    static std::map<std::string, MaterialPtr> loaded;
    if (const auto found = loaded.find(resourcePath); found != loaded.end()) return found->second;
    if (!Resources::Find(resourcePath, ".json")) return nullptr;

    const Json file = Resources::ReadJson(resourcePath);
    try {
        MaterialPtr material = Create(file.value("shader", "Sprite"));
        for (const auto& [key, value] : file.items()) ReadEntry(*material, key, value);
        material->_resourcePath = resourcePath;
        // Stored only once the whole file has been read, so a file with a bad entry throws again
        // on the next call instead of leaving a half-made material behind.
        return loaded[resourcePath] = material;
    } catch (const std::exception& error) {
        throw ResourceError(fmt::format("{}: {}", resourcePath, error.what()));
    }
}

MaterialPtr Material::Load(const std::string& resourcePath) {
    MaterialPtr material = Find(resourcePath);
    if (!material) throw ResourceError(fmt::format("no material \"{}\"", resourcePath));
    return material;
}

const Material& Material::Default() {
    static const Material material(Shader::Find("Sprite"));
    return material;
}

Material::Material(const Shader& shader) : _bindings{.shader = &shader} {
    for (const auto* parameters : {&shader.Uniforms(), &shader.PerSprite()}) {
        for (const Shader::Parameter& parameter : *parameters) {
            // Defaults are stored like set values, so the getters find them. For an array only the
            // first element is written here; `Refresh` fills the rest with zeros.
            SetFloatArray(parameter.name, std::span(&parameter.initial.x, parameter.components));
        }
    }
}

void Material::SetFloatArray(std::string_view name, std::span<const float> values) {
    auto entry = _values.find(name);
    if (entry == _values.end()) entry = _values.try_emplace(std::string(name)).first;
    entry->second.assign(values.begin(), values.end());
    // Keeps the copy that `GetColor()` returns in step, so that reading the main colour needs no
    // lookup.
    if (name == kMainColor) _color = GetColor(name);
    _stale = true;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    _textures.insert_or_assign(std::string(name), std::move(texture));
    _stale = true;
}

void Material::SetTexture(std::string_view name, const SpritePtr& sprite) {
    SetTexture(name, sprite ? sprite->texture : nullptr);
    if (sprite) SetVector(std::string(name) + "Rect", {sprite->Uv().min, sprite->Uv().max});
}

Vec4 Material::GetVector(std::string_view name) const {
    const std::span<const float> values = GetFloatArray(name);
    Vec4 vector(0.f);
    std::copy_n(values.begin(), std::min<size_t>(values.size(), 4), &vector.x);
    return vector;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 channels = GetVector(name);
    return {channels.r, channels.g, channels.b, channels.a};
}

std::span<const float> Material::GetFloatArray(std::string_view name) const {
    const auto entry = _values.find(name);
    return entry == _values.end() ? std::span<const float>() : entry->second;
}

TexturePtr Material::GetTexture(std::string_view name) const {
    const auto entry = _textures.find(name);
    return entry == _textures.end() ? nullptr : entry->second;
}

const Material::Bindings& Material::GetBindings() const {
    if (_stale) Refresh();
    return _bindings;
}

Vec4 Material::PerSpriteValues() const {
    if (_stale) Refresh();
    return _perSprite;
}

void Material::Refresh() const {
    const Shader& shader = *_bindings.shader;
    _bindings.uniforms.clear();
    for (const Shader::Parameter& uniform : shader.Uniforms()) {
        const std::span<const float> values = GetFloatArray(uniform.name);
        // Each uniform gets exactly its declared room, or those after it would shift from where
        // `GraphicsDevice::Apply` reads them. A vec2 after 4 floats must end at 6: three values
        // set for it are cut to two, and a single one is padded with zero.
        const size_t end = _bindings.uniforms.size() + uniform.components * uniform.count;
        _bindings.uniforms.insert(_bindings.uniforms.end(), values.begin(), values.end());
        _bindings.uniforms.resize(end);
    }
    _bindings.textures.clear();
    // Plain pointers: `_textures` keeps them alive, and replacing one marks the material stale. An
    // unset sampler gives null, which the device draws as white.
    for (const std::string& sampler : shader.Samplers()) _bindings.textures.push_back(GetTexture(sampler).get());
    int slot = 0;
    // One float each in a Vec4, so a shader can have at most four of these.
    for (const Shader::Parameter& parameter : shader.PerSprite()) _perSprite[slot++] = GetFloat(parameter.name);
    _stale = false;
}

}  // namespace engine
