/// A ring of distortion that spreads over the whole picture and draws back.
#pragma once

#include "core/Prelude.h"
#include "engine/render/effects/ImageEffect.h"

namespace game {

class WaveExploPostProcessing : public ImageEffect {
public:
    /// A new wave on the main camera; null when there is no such camera.
    static WaveExploPostProcessing* Get();

    /// `center` is in screen pixels and `amount` in screen heights. The wave removes itself when it is over.
    void StartIt(Vec2 center, float amount, float duration);
    float Radius() const { return _radius; }

    bool IsIdle() const override { return _radius <= 0.f; }
    void Apply(Blitter& blitter, const Texture& source) override;

private:
    void HandleComplete() { Destroy(); }

    MaterialPtr mat = ScreenMaterial("Custom/WaveExplo");
    float _radius = 0.f;
};

}  // namespace game
