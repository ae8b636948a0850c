/// The OpenGL side of drawing.
#pragma once

#include <unordered_map>

#include "engine/render/DeviceTextures.h"

namespace engine {

/// Textures and shaders are plain descriptions; their twins on the device are made here on first use.
class GraphicsDevice {
public:
    /// Where to draw: a rectangle of pixels on a render target or, with none, on the window.
    struct Surface {
        static Surface WholeOf(const Texture& target) { return {&target, IVec2(0), target.Size()}; }

        const Texture* target = nullptr;
        IVec2 corner{0};
        IVec2 size{0};
    };

    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// `seconds` is what shaders see as `_Time`.
    void BeginFrame(float seconds);
    void EndFrame();

    void Clear(const Surface& surface, Color color);
    /// One draw call for each of the list's batches.
    void Draw(const Surface& surface, const DrawList& list, const glm::mat3x2& worldToClip);
    Bitmap Read(const Surface& surface);
    void Finish();

    int DrawCalls() const { return _drawCalls; }

private:
    struct Program {
        unsigned id = 0;
        int worldToClip = -1, time = -1, targetSize = -1;
        std::vector<int> uniforms;
    };

    const Program& Twin(const Shader& shader);
    void Bind(const Surface& surface);
    void Bind(int unit, const Texture* texture, int halvings = 0);
    void Apply(const Material::Bindings& bindings, const Program& program);

    DeviceTextures _textures;
    std::unordered_map<const Shader*, Program> _programs;
    TexturePtr _white;
    std::vector<std::uint32_t> _indices;
    unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    unsigned _framebuffer = 0;  ///< Bound by the last `Bind(surface)`.
    float _seconds = 0.f;
    int _drawCalls = 0;
};

}  // namespace engine
