/*
 * Makes two enemies take turns on their paths. _turn holds whose turn it is and the time left in a
 * hand-over, and Active and Resting are derived from it. The end of either path calls
 * BeginHandOver, which flips the turn; OnUpdate then counts down and fades the arriving enemy in,
 * and FinishHandOver switches one off and sends the other on its way. A checkpoint stores _turn,
 * so a hand-over can resume halfway.
 */
#include "actors/enemies/TeleportingEnemyAddon.h"

#include "actors/enemies/GenericEnemyScript.h"
#include "actors/movers/WaypointFollower.h"
#include "core/tween/DelayedCalls.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "visuals/effects/EffectsTools.h"

namespace game {
namespace {

// Shares of a hand-over that are left when the arriving enemy starts to show, and when it starts to hurt.
constexpr float kShowsAt = 0.85f;
// With a delay of 2 seconds, the arriving enemy starts to show at 1.7 seconds left and to hurt at
// 1.
constexpr float kHurtsAt = 0.5f;

void ShowBody(const GenericEnemyScript& enemy, bool drawn, float alpha) {
    for (SpriteRenderer* renderer : {enemy.EnemyRenderer(), enemy.EnemyShadow()}) {
        if (!renderer) continue;
        renderer->SetEnabled(drawn);
        renderer->SetAlpha(alpha);
    }
}

// Cleared whichever way it is switched, so that no streak joins the old place to the new one.
void SwitchTrails(Object* enemy, bool on) {
    for (TrailRenderer* trail : enemy->GetAllInChildren<TrailRenderer>()) {
        trail->Clear();
        trail->SetEnabled(on);
    }
}

// Acts in DeferTeleport mode alone; in other modes, or without a starting node, the enemy stays
// where it is.
void ReturnToStart(WaypointFollower& follower) {
    if (follower.CurrentLoopMode() != WaypointFollower::LoopMode::DeferTeleport || !follower.StartingNode) return;
    follower.GetTransform()->SetPosition(follower.StartingNode->Position());
}

}  // namespace

REGISTER_COMPONENT(TeleportingEnemyAddon, LevelSerializable);

void TeleportingEnemyAddon::Describe(Fields<TeleportingEnemyAddon>& fields) {
    fields.Add("_enemyToToggle", &TeleportingEnemyAddon::_enemyToToggle)
        .Add("_teleportDelay", &TeleportingEnemyAddon::_teleportDelay);
}

void TeleportingEnemyAddon::OnCreate() {
    _enemyScript = Get<GenericEnemyScript>();
    _holeSprite = Sprite::Load("Textures/Characters/Enemy_Orb_Single");
}

void TeleportingEnemyAddon::BeginPlay() {
    WaypointFollower* follower = Get<WaypointFollower>();
    _otherEnemyScript = _enemyToToggle ? _enemyToToggle->Get<GenericEnemyScript>() : nullptr;
    if (!follower || !_enemyScript || !_otherEnemyScript) return;
    for (GenericEnemyScript* enemy : {_enemyScript, _otherEnemyScript}) {
        enemy->CanTeleport = true;
        // The partner points here too, so its frost can ask this addon whether it is fading out.
        enemy->Teleporter = this;
        // Drops what this addon subscribed earlier, so that a repeated BeginPlay doesn't cause two
        // hand-overs for one path end.
        enemy->Follower()->OnPathEndedDelegates.Unsubscribe(this);
    }
    follower->OnPathEndedDelegates.Subscribe(this, [this] { BeginHandOver(false); });
    _enemyToToggle->OnPathEndedDelegates.Subscribe(this, [this] { BeginHandOver(true); });
    TweenUtilities::RunAfterFrame(this, [this] {
        // Resting is asked when the call runs, so a partner that has gone by then is passed over.
        if (Resting()) TurnEnemyOff(Resting()->GetObject());
    });
}

void TeleportingEnemyAddon::BeginHandOver(bool toSelf) {
    if (!_otherEnemyScript) return;
    // Must come first: from here on, Resting is the enemy whose path just ended and Active the one
    // arriving.
    _turn._selfEnabled = toSelf;
    Resting()->Follower()->SetIsMoving(false);
    // Moved before OpenHoles, so that the arriving enemy's hole opens at its start.
    ReturnToStart(*Active()->Follower());
    constexpr float kPuffLingers = 1.1f;
    TeleportEffect::StartEffect(Resting()->GetTransform()->Position(), _teleportDelay + kPuffLingers, _teleportDelay);
    if (_teleportDelay <= 0.f) return FinishHandOver();

    OpenHoles();
    SwitchTrails(Resting()->GetObject(), false);
    ShowBody(*Resting(), true, 0.f);
    _turn.handOver = _teleportDelay;
}

void TeleportingEnemyAddon::OpenHoles() {
    const auto open = [this](const GenericEnemyScript* enemy, bool twirlIn) {
        const Transform& place = *enemy->GetTransform();
        return EffectsTools::StartTwirl(place.Position(), _holeSprite, twirlIn, _teleportDelay, place.LocalScale(),
                                        enemy->GetObject());
    };
    // Kept so that RestoreState can remove twirls that are still playing.
    _twirls = {open(Resting(), false), open(Active(), true)};
}

void TeleportingEnemyAddon::OnUpdate() {
    if (!_turn.handOver) return;
    // Takes the frame's time off the stored value and reads the result in one go.
    const float left = *_turn.handOver -= Time::Delta();
    if (left <= 0.f || !_otherEnemyScript) return FinishHandOver();
    if (left > kShowsAt * _teleportDelay) return;

    const bool hurts = left <= kHurtsAt * _teleportDelay;
    Resting()->CanDamagePlayer = false;
    Active()->CanDamagePlayer = hurts;
    // Alpha climbs from 0 as the time runs out: with a delay of 2 seconds, 0.85 left gives 1 -
    // 0.85 / 1.7 = 0.5.
    ShowBody(*Active(), true, 1.f - left / (kShowsAt * _teleportDelay));
    if (hurts) EnableEnemyCollision(Active()->GetObject());
}

void TeleportingEnemyAddon::FinishHandOver() {
    // Ends the countdown, so OnUpdate goes idle and neither enemy counts as fading out.
    _turn.handOver.reset();
    if (Resting()) TurnEnemyOff(Resting()->GetObject());
    if (!Active()) return;
    StartMover(Active()->Follower());
    Active()->CanDamagePlayer = true;
}

void TeleportingEnemyAddon::StartMover(WaypointFollower* targetMover) {
    TurnEnemyOn(targetMover->GetObject());
    targetMover->SetIsMoving(true);
    // StartMover is also open to callers outside a hand-over, so it makes its own return to the
    // start.
    ReturnToStart(*targetMover);
}

// The enemy must have a follower, a mover, a collider and an enemy script, since none is checked
// for null.
void TeleportingEnemyAddon::SwitchEnemy(Object* enemy, bool on) {
    enemy->Get<WaypointFollower>()->SetEnabled(on);
    enemy->Get<AbstractMover>()->SetEnabled(on);
    ShowBody(*enemy->Get<GenericEnemyScript>(), on, on ? 1.f : 0.f);
    SwitchCollision(enemy, on);
    SwitchTrails(enemy, on);
}

void TeleportingEnemyAddon::SwitchCollision(Object* enemy, bool on) {
    enemy->Get<Collider>()->SetEnabled(on);
    enemy->Get<GenericEnemyScript>()->SetEnabled(on);
}

void TeleportingEnemyAddon::SaveState() {
    _savedState = State{BaseRestartState(GetObject()), _turn};
}

void TeleportingEnemyAddon::RestoreState() {
    if (!_savedState) return;
    _turn = _savedState->turn;
    // These twirls belong to the play that is being undone.
    for (Object* twirl : _twirls) {
        if (twirl) twirl->Destroy();
    }
    if (!_otherEnemyScript) return;
    // If the checkpoint holds 0.6 seconds of a hand-over, both enemies end up switched off here,
    // and OnUpdate counts on from 0.6 until FinishHandOver starts the active one.
    TurnEnemyOff(Resting()->GetObject());
    // A checkpoint stored in the middle of a hand-over goes on with it, so the arriving enemy must not set off early.
    SwitchEnemy(Active()->GetObject(), !_turn.handOver);
}

}  // namespace game
