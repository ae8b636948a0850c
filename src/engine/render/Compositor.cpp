/*
 * Chains image effects by giving each one the picture that the previous one left, with the last
 * drawing straight to the final output. Effects call back into Blit and Temporary while they run,
 * and the temporaries come from a pool that is reused across frames.
 */
#include "engine/render/Compositor.h"

namespace engine {

Compositor::Compositor(GraphicsDevice& device) : _device(device), _copy(Material::Create("Screen/Copy")) {
    // A plain copy must replace what the destination holds, alpha included, and not blend over it.
    _copy->SetBlend(BlendMode::Opaque);
}

void Compositor::Run(const std::vector<ImageEffect*>& effects, TexturePtr picture,
                     const GraphicsDevice::Surface& output) {
    for (ImageEffect* effect : effects) {
        TexturePtr result = effect == effects.back() ? nullptr : Temporary(picture->Size());
        // An effect that blits to a null destination reaches this surface, so it need not know
        // whether it is the last.
        _output = result ? GraphicsDevice::Surface::WholeOf(*result) : output;
        effect->Apply(*this, *picture);
        picture = std::move(result);
    }
    // Released after the whole chain, so no two temporaries handed out during one run are the same
    // texture.
    for (Target& target : _targets) target.taken = false;
}

void Compositor::EndFrame() {
    std::erase_if(_targets, [](const Target& target) { return !target.usedThisFrame; });
    for (Target& target : _targets) target.usedThisFrame = false;
}

void Compositor::Blit(const Texture& source, const Texture* destination, const Material* material) {
    const Rect clipSpace{Vec2(-1.f), Vec2(1.f)};
    const Paint paint{&source, material ? material : _copy.get()};
    _list.Begin(clipSpace, 1.f);
    _list.AddRect(paint, clipSpace, paint.uvRect, Color::White());
    // The quad is already in clip space, so the identity matrix makes it cover the whole surface.
    _device.Draw(destination ? GraphicsDevice::Surface::WholeOf(*destination) : _output, _list, glm::mat3x2(1.f));
}

TexturePtr Compositor::Temporary(IVec2 size) {
    size = glm::max(size, 1);
    // Only an exact size will do, since effects draw to the whole of a target.
    const auto free = std::ranges::find_if(
        _targets, [&](const Target& target) { return !target.taken && target.texture->Size() == size; });
    Target& target =
        free != _targets.end() ? *free : _targets.emplace_back(Texture::Create(Texture::Kind::RenderTarget, size));
    target.taken = target.usedThisFrame = true;
    return target.texture;
}

}  // namespace engine
