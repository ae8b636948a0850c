/// The glow along the edges of the screen, and the sparks from its corners. See "Prefabs/Effects/EdgeGlower".
#pragma once

#include "core/Singleton.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

class EdgeGlower : public Singleton<EdgeGlower> {
public:
    enum class ParticleLocation { TopLeft, TopRight, BottomLeft, BottomRight };

    static void Describe(Fields<EdgeGlower>& fields);

    /// Keeps the glow's strength.
    void SetGlowColour(Color endColour);
    /// A short, faint flash.
    void GlowAndFade(float inDuration, float outDuration);
    /// At full strength until `StopGlow`.
    void Glow(Color glowColor = {1.f, 0.f, 0.f, 1.f});
    void StopGlow();
    void EndRunningSequence() { _currentSequence.Complete(); }

    void EmitParticle(ParticleLocation location);
    /// The sparks turn from `color` to white as they fade.
    void EmitParticle(ParticleLocation location, Color color);
    ParticleSystem* GetSystemFromLocation(ParticleLocation location) const;

private:
    void OnCreate() override { _glowTexture = Get<Image>(); }

    Ref<ParticleSystem> _topLeftParticle, _topRightParticle, _bottomLeftParticle, _bottomRightParticle;
    Ref<Image> _glowTexture;
    Sequence _currentSequence;
};

}  // namespace game
