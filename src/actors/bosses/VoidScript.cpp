/*
 * Runs the boss as one endless routine: rest, charge, cast, hold, end, which at the default times
 * makes a round of 12 seconds. Cycle sets that order, and _isCasting links Cast to EndEffect, so a
 * cast is undone once, whether the routine or OnDisable gets there first. Beside it goes the
 * colour circle: GiveColourBack grows it at the end of a rest, and StartDecolourEffect shrinks it
 * again. Both wait for the bees' paths to be ready.
 */
#include "actors/bosses/VoidScript.h"

#include "core/sound/SoundManager.h"
#include "core/tools/ColourTools.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "visuals/overlays/WaveExploPostProcessing.h"
#include "visuals/recolour/ColourPhysicsSpawner.h"
#include "visuals/recolour/LevelBackground.h"
#include "visuals/recolour/RecolourAnimation.h"

namespace game {
namespace {

// The cues that differ by ability. Rows are picked by the enum's value, so their order must follow
// VoidAbilities: SLOWDOWN is 1 and takes the red row.
struct Spell {
    const char* chargeTrigger;
    Color burst;
};

/// By ability.
constexpr std::array<Spell, 3> kSpells{{{"chargeBlue_trigger", ColourTools::blueColor},
                                        {"chargeRed_trigger", ColourTools::redColor},
                                        {"chargeYellow_trigger", ColourTools::yellowColor}}};

constexpr float kCircleScale = 10.f;
constexpr float kCircleDuration = 1.f;
constexpr float kWaveRadius = 0.1f;
constexpr float kWaveDuration = 0.8f;

// Without a controller the paths count as not ready, so the colours stay as they are.
bool ArePathsReady() {
    return GameControl::Instance() && GameControl::Instance()->BeesPathReady();
}

void SetBackgroundBlur(float distance) {
    if (LevelBackground* background = World::Find<LevelBackground>()) background->SetBlurDistance(distance);
}

}  // namespace

REGISTER_COMPONENT(VoidScript, LevelSerializable);

void VoidScript::Describe(Fields<VoidScript>& fields) {
    fields.Add("CurrentAbility", &VoidScript::CurrentAbility)
        .Add("ChargeInterval", &VoidScript::ChargeInterval)
        .Add("ChargeDuration", &VoidScript::ChargeDuration)
        .Add("EffectDuration", &VoidScript::EffectDuration)
        .Add("SpeedUpFactor", &VoidScript::SpeedUpFactor)
        .Add("SlowDownFactor", &VoidScript::SlowDownFactor)
        .Action("StartDecolourEffect", &VoidScript::StartDecolourEffect);
}

void VoidScript::OnCreate() {
    VoidAnim = Get<Animator>();
    // Child order matters here: the effects animator is taken from child 0, while the circle is
    // looked up by name.
    effects_anim = GetObject()->Child(0)->Get<Animator>();
    particleSystem = Get<ParticleSystem>();
    particleSystem->Stop();
}

// The circle is optional. Without it the recolouring still runs, and the tweens are skipped.
void VoidScript::OnStart() {
    if (const Object* circle = GetObject()->FindChild("DecolourCircle"))
        _decolourRenderer = circle->Get<SpriteRenderer>();
    StartRoutine(Cycle());
}

// A puzzle set may be put away, with its Void, in the middle of a cast.
void VoidScript::OnDisable() {
    // Does nothing unless a cast is in force.
    EndEffect();
}

Routine VoidScript::Cycle() {
    for (;;) {
        co_await Seconds(ChargeInterval);
        if (ArePathsReady()) GiveColourBack();
        BeginCharge();
        co_await Seconds(ChargeDuration);
        Cast();
        co_await Seconds(EffectDuration);
        EndEffect();
    }
}

void VoidScript::GiveColourBack() {
    RecolourAnimation::RecolourAllRecolourables();
    if (!_decolourRenderer) return;
    Transform* circle = _decolourRenderer->GetTransform();
    // Finishes a shrink that is still running, so that two tweens don't pull at the same scale.
    Tweens::Complete(circle);
    // The circle is hidden and the blur cleared once it has reached full size, not while it grows.
    Tweens::Scale(circle, kCircleScale, kCircleDuration).OnComplete([this] {
        SetBackgroundBlur(0.f);
        _decolourRenderer->SetAlpha(0.f);
    });
}

void VoidScript::StartDecolourEffect() {
    Log::Info("Starting decolouring effect - beepathready? {}", ArePathsReady() ? "True" : "False");
    if (!ArePathsReady()) return;
    Log::Info("Starting decolouring effect");
    SetBackgroundBlur(ColourPhysicsSpawner::ORIGINAL_BLUR_DISTANCE);
    if (ColourPhysicsSpawner* spawner = ColourPhysicsSpawner::Instance()) spawner->ResetBoundaries();
    RecolourAnimation::DecolourAllRecolourables();
    if (!_decolourRenderer) return;
    Transform* circle = _decolourRenderer->GetTransform();
    _decolourRenderer->SetAlpha(1.f);
    // A grow that is still under way must not run on: its OnComplete would hide the circle and
    // clear the blur in the middle of the shrink.
    Tweens::Kill(circle);
    // InBack swells the circle a little before drawing it in to 0.
    Tweens::Scale(circle, 0.f, kCircleDuration).SetEase(Ease::InBack);
}

void VoidScript::BeginCharge() {
    VoidAnim->SetTrigger("charging_trigger");
    // at() throws if a level gives an ability outside the table.
    effects_anim->SetTrigger(kSpells.at(static_cast<size_t>(CurrentAbility)).chargeTrigger);
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_VOID_CHARGE);
}

void VoidScript::Cast() {
    const auto control = GameControl::Instance();
    // Leaves before _isCasting is set, so the EndEffect that follows has nothing to undo.
    if (!control) return;
    if (WaveExploPostProcessing* wave = WaveExploPostProcessing::Get()) {
        wave->StartIt(Camera::Main()->WorldToScreen(GetTransform()->Position2D()), kWaveRadius, kWaveDuration);
    }
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_VOID_ABILITY);
    _isCasting = true;
    switch (CurrentAbility) {
        case VoidAbilities::SPEEDUP: control->ChangeBeesSpeed(SpeedUpFactor); break;
        case VoidAbilities::SLOWDOWN: control->ChangeBeesSpeed(SlowDownFactor); break;
        case VoidAbilities::REVERSE: control->ShouldReverseBees(true); break;
    }
    ParticleBurst(kSpells.at(static_cast<size_t>(CurrentAbility)).burst);
}

void VoidScript::EndEffect() {
    const auto control = GameControl::Instance();
    // The flag is cleared even when the controller is gone, and a second call stops here.
    if (!std::exchange(_isCasting, false) || !control) return;
    // The ability is read again at the end, so it must not change during a cast, or the wrong
    // effect would be undone.
    if (CurrentAbility == VoidAbilities::REVERSE) {
        control->ShouldReverseBees(false);
    } else {
        control->RevertBeesSpeed();
    }
}

void VoidScript::ParticleBurst(Color c) {
    // Set before Play, so that the burst starts in the new colour.
    particleSystem->StartColor = c;
    particleSystem->Play();
}

}  // namespace game
