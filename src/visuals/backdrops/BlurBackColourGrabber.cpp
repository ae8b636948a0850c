/*
 * Shrinks the scene texture through a chain of render targets made once at start. The backdrop's
 * material is given the last of them then, and later passes only refresh what that texture holds.
 */
#include "visuals/backdrops/BlurBackColourGrabber.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(BlurBackColourGrabber);

void BlurBackColourGrabber::Describe(Fields<BlurBackColourGrabber>& fields) {
    fields.Add("_sceneTexture", &BlurBackColourGrabber::_sceneTexture)
        .Add("_renderer", &BlurBackColourGrabber::_renderer);
}

void BlurBackColourGrabber::Apply(Blitter& blitter, const Texture& /*source*/) {
    if (!_sceneTexture) return;
    const Texture* larger = _sceneTexture.get();
    // Each step reads the result of the one before, so 512 feeds 256, then 128, then 2.
    for (const TexturePtr& smaller : _lowerResTextures) {
        blitter.Blit(*larger, smaller.get());
        larger = smaller.get();
    }
}

void BlurBackColourGrabber::OnStart() {
    for (const int size : {512, 256, 128, 2}) {
        _lowerResTextures.push_back(Texture::Create(Texture::Kind::RenderTarget, IVec2(size)));
    }
    _lowerResTextures.back()->Repeats = true;
    if (_renderer) _renderer->OwnMaterial()->SetTexture("_AvgTexture", _lowerResTextures.back());
}

}  // namespace game
