/// Boils a picture of the scene down to four pixels, for a backdrop that takes on the scene's colours.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ImageEffect.h"

namespace game {

/// Goes on a camera whose own picture is of no interest: it is not passed on.
class BlurBackColourGrabber : public ImageEffect {
public:
    static void Describe(Fields<BlurBackColourGrabber>& fields);

    void Apply(Blitter& blitter, const Texture& source) override;

private:
    void OnStart() override;

    TexturePtr _sceneTexture;
    Ref<Renderer> _renderer;                    ///< The backdrop, which gets the result as "_AvgTexture".
    std::vector<TexturePtr> _lowerResTextures;  ///< Each smaller than the one before.
};

}  // namespace game
