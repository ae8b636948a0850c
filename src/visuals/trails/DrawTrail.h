/// The glow that follows the pen, and the circle that marks where an unfinished path stops.
#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/objects/IngameInitializable.h"

namespace game {

class BeeScript;
class Rotate;

/// It serves the bees whose tag its object has. See "Prefabs/Effects/DrawTrailBlue".
class DrawTrail : public IngameInitializable {
public:
    static DrawTrail* GetTrail(std::string_view tag);

    engine::TrailRenderer* TrailRenderer() const { return _trailRenderer; }
    ParticleSystem* HeadParticle() const { return _headParticle; }

    void OnInitialize() override;
    void OnPostRestart() override;

    void MoveTrail(BeeScript* bee, Vec3 previousTouchPosition, Vec3 currentTouchPosition, bool pointAdded);
    void OnDrawBegin(BeeScript* bee, bool isFirst);
    void OnDrawResetPath(BeeScript* bee, bool isFirst);
    void OnDrawReleased(BeeScript* bee);
    void OnDrawEnd(BeeScript* bee, bool isColouringLevel);
    /// When Play is pressed too early, the circle calls attention to the unfinished path.
    void OnClickPlayButton(bool ready);
    /// Stops the head's particles and fades the circle in.
    void StopHeadEmphasis();

private:
    void OnCreate() override;
    void OnStart() override { HideCircle(); }

    void HideCircle();

    Ref<ParticleSystem> ps;
    Ref<engine::TrailRenderer> _trailRenderer;
    Ref<ParticleSystem> _headParticle;
    Ref<SpriteRenderer> trailHeadCircle;
    Ref<Rotate> circleRotate;
    float originalRotateSpd = 0.f;
    Tween _circleTween;
};

}  // namespace game
