/*
 * Moves a trail along with a path being drawn and controls the particles and circle at its head,
 * mostly in answer to events. OnCreate must have found these parts before OnInitialize subscribes
 * to the Play button and to the bees that share this object's tag. A begin or reset puts the trail
 * back at the bee, moves drag it along, a release without a valid path fades the circle in, and an
 * end clears the trail and hides the circle.
 */
#include "visuals/trails/DrawTrail.h"

#include "actors/bees/BeeScript.h"
#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "ui/hud/PlayingCanvasScript.h"
#include "visuals/ornaments/Movers.h"

namespace game {
namespace {

constexpr float kCircleFadeSeconds = 1.f;
constexpr float kPunchSeconds = 1.5f;
constexpr float kPunchSpin = 12.f;

}  // namespace

REGISTER_COMPONENT(DrawTrail);

DrawTrail* DrawTrail::GetTrail(std::string_view tag) {
    for (DrawTrail* trail : World::FindAll<DrawTrail>()) {
        if (trail->GetObject()->Tag() == tag) return trail;
    }
    return nullptr;
}

void DrawTrail::OnInitialize() {
    PlayingCanvasScript::OnClickPlayButtonDel.Subscribe(this, &DrawTrail::OnClickPlayButton);
    if (!GameControl::Instance()) return;
    for (BeeScript* bee : GameControl::Instance()->bees) {
        if (!bee || bee->GetObject()->Tag() != GetObject()->Tag()) continue;
        bee->OnDrawUpdate.Subscribe(this, &DrawTrail::MoveTrail);
        // The handlers below use the head and the circle without checking them, so a trail lacking
        // either just follows the pen.
        if (!_headParticle || !trailHeadCircle) continue;
        bee->OnDrawEnd.Subscribe(this, &DrawTrail::OnDrawEnd);
        bee->OnDrawBegin.Subscribe(this, &DrawTrail::OnDrawBegin);
        bee->OnDrawReleased.Subscribe(this, &DrawTrail::OnDrawReleased);
        bee->OnDrawResetPath.Subscribe(this, &DrawTrail::OnDrawResetPath);
    }
}

void DrawTrail::OnPostRestart() {
    HideCircle();
}

void DrawTrail::MoveTrail(BeeScript* /*bee*/, Vec3 /*previousTouchPosition*/, Vec3 currentTouchPosition,
                          bool /*pointAdded*/) {
    GetTransform()->SetPosition(currentTouchPosition);
    if (ps) ps->Emit(1);
}

void DrawTrail::OnDrawBegin(BeeScript* bee, bool isFirst) {
    if (isFirst) _headParticle->Play();
    OnDrawResetPath(bee, isFirst);
}

void DrawTrail::OnDrawResetPath(BeeScript* bee, bool /*isFirst*/) {
    HideCircle();
    GetTransform()->SetPosition(bee->GetTransform()->Position2D());
    // Cleared after the jump to the bee, so that no streak from the old place remains.
    _trailRenderer->Clear();
    _trailRenderer->SetEnabled(true);
}

void DrawTrail::OnDrawReleased(BeeScript* bee) {
    if (bee->isValidPath) return;
    trailHeadCircle->GetObject()->SetActive(true);
    trailHeadCircle->SetAlpha(0.f);
    // Stops an earlier fade from competing with the new one, which starts from fully clear.
    Tweens::Kill(trailHeadCircle);
    Tweens::Fade(trailHeadCircle, 1.f, kCircleFadeSeconds);
}

void DrawTrail::OnDrawEnd(BeeScript* /*bee*/, bool /*isColouringLevel*/) {
    _headParticle->Stop();
    HideCircle();
    _trailRenderer->Clear();
    _trailRenderer->SetEnabled(false);
}

void DrawTrail::OnClickPlayButton(bool ready) {
    // A punch that is still active blocks the next, so that repeated presses do not stack their
    // scaling.
    if (ready || !trailHeadCircle || !trailHeadCircle->IsEnabled() || _circleTween.IsActive()) return;
    _circleTween = Tweens::PunchScale(trailHeadCircle->GetTransform(), Vec3(1.f), kPunchSeconds, {.vibrato = 1});
    if (!circleRotate) return;
    // With an original speed of 10, the circle turns at 120 for 1.5 seconds, as long as the punch
    // lasts.
    circleRotate->speed = kPunchSpin * originalRotateSpd;
    TweenUtilities::RunAfterDelay(
        this, [this] { circleRotate->speed = originalRotateSpd; }, kPunchSeconds);
}

void DrawTrail::StopHeadEmphasis() {
    if (_headParticle) _headParticle->Stop();
    Tweens::Fade(trailHeadCircle, 1.f, kCircleFadeSeconds);
}

void DrawTrail::OnCreate() {
    ps = Get<ParticleSystem>();
    _trailRenderer = Get<engine::TrailRenderer>();
    // The first child is the head, and "Circle" is sought beneath it. Parts that are not found
    // stay null, which OnInitialize tests before it subscribes.
    if (GetObject()->ChildCount() == 0) return;
    _headParticle = GetObject()->Child(0)->Get<ParticleSystem>();
    const Object* circle = GetObject()->Child(0)->FindChild("Circle");
    if (!circle) return;
    trailHeadCircle = circle->Get<SpriteRenderer>();
    circleRotate = circle->Get<Rotate>();
    // Saved before a punch multiplies the speed, as the value to go back to.
    if (circleRotate) originalRotateSpd = circleRotate->speed;
}

void DrawTrail::HideCircle() {
    if (trailHeadCircle) trailHeadCircle->GetObject()->SetActive(false);
}

}  // namespace game
