/*
 * Drives one screen image for the glow and four particle systems for the corners. The glow calls
 * that start or stop an effect first complete the sequence in progress, so that only one thing at
 * a time decides the image's alpha. Recolouring leaves both the sequence and the alpha alone.
 */
#include "visuals/overlays/EdgeGlower.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(EdgeGlower);

void EdgeGlower::Describe(Fields<EdgeGlower>& fields) {
    fields.Add("_topLeftParticle", &EdgeGlower::_topLeftParticle)
        .Add("_topRightParticle", &EdgeGlower::_topRightParticle)
        .Add("_bottomLeftParticle", &EdgeGlower::_bottomLeftParticle)
        .Add("_bottomRightParticle", &EdgeGlower::_bottomRightParticle);
}

void EdgeGlower::SetGlowColour(Color endColour) {
    _glowTexture->SetColor(endColour.WithAlpha(_glowTexture->GetColor().a));
}

void EdgeGlower::GlowAndFade(float inDuration, float outDuration) {
    constexpr float kFlashAlpha = 0.3f;
    // Done before the new fades are made, or the older flash would go on changing the same alpha.
    EndRunningSequence();
    _currentSequence = Tweens::Sequence(this)
                           .Append(Tweens::Fade(_glowTexture, kFlashAlpha, inDuration))
                           .Append(Tweens::Fade(_glowTexture, 0.f, outDuration));
}

void EdgeGlower::Glow(Color glowColor) {
    // Must come before the colour is set: a flash still fading out would pull the steady glow down
    // to 0.
    EndRunningSequence();
    _glowTexture->SetColor(glowColor.WithAlpha(1.f));
}

void EdgeGlower::StopGlow() {
    EndRunningSequence();
    _glowTexture->SetAlpha(0.f);
}

void EdgeGlower::EmitParticle(ParticleLocation location) {
    if (ParticleSystem* sparks = GetSystemFromLocation(location)) {
        // Stopping first makes a burst that is still playing start again.
        sparks->Stop();
        sparks->Play();
    }
}

void EdgeGlower::EmitParticle(ParticleLocation location, Color color) {
    if (ParticleSystem* sparks = GetSystemFromLocation(location)) {
        // The gradient stays on the system, so a later call without a colour uses it too.
        sparks->ColorOverLifetime = {color.WithAlpha(1.f), Color::White().WithAlpha(0.f)};
    }
    EmitParticle(location);
}

ParticleSystem* EdgeGlower::GetSystemFromLocation(ParticleLocation location) const {
    switch (location) {
        case ParticleLocation::TopLeft: return _topLeftParticle;
        case ParticleLocation::TopRight: return _topRightParticle;
        case ParticleLocation::BottomLeft: return _bottomLeftParticle;
        case ParticleLocation::BottomRight: return _bottomRightParticle;
    }
    // Reached only by a value outside the enum. Callers treat it like a corner with no system and
    // emit nothing.
    return nullptr;
}

}  // namespace game
