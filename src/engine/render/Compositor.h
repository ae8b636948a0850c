/// Runs a camera's image effects, and keeps the render targets that they pass pictures through.
#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/effects/ImageEffect.h"

namespace engine {

class Compositor final : public Blitter {
public:
    explicit Compositor(GraphicsDevice& device);

    /// Passes `picture` through each effect in turn and leaves the result on `output`.
    void Run(const std::vector<ImageEffect*>& effects, TexturePtr picture, const GraphicsDevice::Surface& output);
    /// Lets go of the targets that this frame had no use for.
    void EndFrame();

    void Blit(const Texture& source, const Texture* destination, const Material* material) override;
    TexturePtr Temporary(IVec2 size) override;

private:
    struct Target {
        TexturePtr texture;
        bool taken = false;
        bool usedThisFrame = false;
    };

    GraphicsDevice& _device;
    MaterialPtr _copy;
    DrawList _list;
    GraphicsDevice::Surface _output;  ///< Of the effect that is running.
    std::vector<Target> _targets;
};

}  // namespace engine
