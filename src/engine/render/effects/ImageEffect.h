/// The base of components that work on the finished picture of the camera on their object.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// Copies whole pictures through shaders.
class Blitter {
public:
    /// Covers all of `destination`, a render target; with none, whatever comes after the effect that is running.
    /// With no material, a filtered copy.
    virtual void Blit(const Texture& source, const Texture* destination, const Material* material = nullptr) = 0;
    /// A render target that nothing else uses until this camera is done.
    virtual TexturePtr Temporary(IVec2 size) = 0;

protected:
    ~Blitter() = default;
};

/// Enabled effects run in the order of their components. Each costs at least a full-screen layer.
class ImageEffect : public Component {
public:
    /// True while it would leave the picture as it is, so that the camera can skip it.
    virtual bool IsIdle() const { return false; }
    virtual void Apply(Blitter& blitter, const Texture& source) = 0;

protected:
    /// A material that replaces what it covers.
    static MaterialPtr ScreenMaterial(const std::string& shaderName) {
        MaterialPtr material = Material::Create(shaderName);
        material->SetBlend(BlendMode::Opaque);
        return material;
    }
};

}  // namespace engine
