/*
 * Raises the bee's speed and plays a start clip, then a loop, for as long as a boost lasts. The
 * ability callbacks and the polling in OnUpdate are two ways in that meet in SpeedUp and SlowDown,
 * which keep the speed, the flag and the sound routine in step. The normal speed is read once in
 * OnStart, so a later change to it is overwritten by the next SlowDown.
 */
#include "actors/abilities/BoosterScript.h"

#include "actors/bees/BeeScript.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "visuals/effects/EffectPool.h"
#include "visuals/trails/BeeWalkTrail.h"

namespace game {
namespace {

constexpr char kBoostAction[] = "Boost";
constexpr float kEffectDuration = 1.f;

}  // namespace

REGISTER_COMPONENT(BoosterScript);

void BoosterScript::Describe(Fields<BoosterScript>& fields) {
    fields.Add("boostSpeed", &BoosterScript::boostSpeed)
        .Add("boostStart", &BoosterScript::boostStart)
        .Add("boostLoop", &BoosterScript::boostLoop)
        .Add("_canBoost", &BoosterScript::_canBoost);
}

void BoosterScript::OnStart() {
    bee = Get<BeeScript>();
    audio = Get<AudioSource>();
    audio->SetClip(boostStart);
    originalSpeed = bee->speed;
    // Either event ends a boost that is still held, so the bee does not keep the raised speed.
    bee->OnReachedEnd.Subscribe(this, &BoosterScript::EndBoost);
    bee->OnDeath.Subscribe(this, &BoosterScript::EndBoost);
}

void BoosterScript::OnUpdate() {
    if (!_canBoost || !bee->IsMoving) return;
    const bool released = Input::Released(kBoostAction);
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            StartBoost();
            break;
        }
        if (boosting && (touch.IsOver() || released)) {
            EndBoost(bee);
            break;
        }
    }
    if (Input::Pressed(kBoostAction) && !boosting) {
        StartBoost();
    } else if (released) {
        EndBoost(bee);
    }
}

void BoosterScript::OnActivateAbility() {
    if (!bee->IsMoving) return;
    SpeedUp();
    OnBoostStartCallbacks(boostSpeed);
}

// Unlike activation, this does not ask whether the bee is moving, so OnBoostEndCallbacks can be
// raised without a start before it.
void BoosterScript::OnDeactivateAbility() {
    SlowDown();
    audio->SetClip(boostStart);
    OnBoostEndCallbacks(originalSpeed);
}

void BoosterScript::StartBoost() {
    ShowBoostEffect();
    SpeedUp();
}

// The parameter is there to fit the bee's events. The muted volume is put back by PlayBoostSound.
void BoosterScript::EndBoost(BeeScript*) {
    if (bee->WalkTrail()) bee->WalkTrail()->ResetColour();
    SlowDown();
    audio->SetVolume(0.f);
}

void BoosterScript::SpeedUp() {
    // An earlier routine still waiting for its start clip would otherwise switch this one's sound
    // to the loop too soon.
    boostCo.Stop();
    boostCo = StartRoutine(PlayBoostSound());
    boosting = true;
    bee->speed = boostSpeed;
}

void BoosterScript::SlowDown() {
    boostCo.Stop();
    audio->Stop();
    boosting = false;
    bee->speed = originalSpeed;
}

void BoosterScript::ShowBoostEffect() const {
    const BeeWalkTrail* trail = bee->WalkTrail();
    if (trail) trail->TrailParticle()->StartColor = _boostGradient;
    const auto pool = EffectPool::Instance();
    if (!pool) return;
    const Quat heading = trail ? RotationFromAngle(trail->Angle()) : kNoRotation;
    pool->Spawn(EffectPool::EffectType::SpeedBoost, GetTransform()->Position(), heading, kEffectDuration);
}

Routine BoosterScript::PlayBoostSound() {
    audio->SetVolume(1.f);
    audio->SetLooping(false);
    audio->SetClip(boostStart);
    audio->Play();
    co_await Seconds(boostStart->Length());
    audio->SetClip(boostLoop);
    audio->SetLooping(true);
    audio->Play();
}

}  // namespace game
