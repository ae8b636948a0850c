/// The particles behind a walking bee, kept facing the way it goes. See "Prefabs/Effects/WalkTrail".
#pragma once

#include "core/Prelude.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class BeeWalkTrail : public Component {
public:
    ParticleSystem* TrailParticle() const { return Get<ParticleSystem>(); }
    /// Degrees anticlockwise from straight up; 0 while it stands still.
    float Angle() const { return _angle; }

    void StartParticles() { TrailParticle()->Play(); }
    void StopParticles() { TrailParticle()->Stop(); }
    /// Back to the colour it started with.
    void ResetColour() { TrailParticle()->StartColor = _origTrailColour; }

private:
    void OnCreate() override { _origTrailColour = TrailParticle()->StartColor; }
    void OnStart() override;
    void OnUpdate() override;

    Gradient _origTrailColour;
    Vec2 _previousPosition{0.f};
    float _angle = 0.f;
};

}  // namespace game
