/*
 * Runs one freeze for the whole level, held in static members, which any totem can start. A touch
 * takes the totem; the freeze then begins at once or, with GameControl::FreezeImmediately off, the
 * totem waits on GameControl's list until StopAll is called on it. AdvanceClock, a frame task,
 * counts the time down and ends the freeze through Resume. Patrolling enemies learn of it through
 * the check that OnStart hands to WaypointFollower. A totem saves the shared clock together with
 * its own state, and writes both back.
 */
#include "actors/pickups/StopTotemScript.h"

#include "actors/ActorTools.h"
#include "actors/movers/WaypointFollower.h"
#include "core/sound/SoundManager.h"
#include "core/strings/StringManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/CameraEffects.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "story/dialogs/DialogCanvas.h"
#include "story/tutorials/IntroManager.h"
#include "visuals/overlays/EdgeGlower.h"
#include "visuals/overlays/FrostEffectBasic.h"

namespace game {
namespace {

constexpr float kBobHeight = 0.5f;
constexpr float kBobDuration = 1.f;
constexpr Color kWaitingGlow = Color::FromHex(0x9fdcff);
constexpr float kEdgeFrostAmount = 0.32f;
constexpr float kEdgeFreezeDuration = 0.5f;
constexpr float kEdgeThawDuration = 1.f;

void EndScreenFrost(bool atOnce) {
    if (!FrostEffectBasic::Instance()) return;
    Log::Info("[STS] Calling ending frost");
    FrostEffectBasic::Instance()->EndFrost(atOnce);
}

float Advanced(float frostElapsed) {
    // The clamp serves both ends. From the idle -1 a short step gives 0, and 0.69 plus 0.02 gives
    // exactly FrostTransitionDuration, which AdvanceClock compares for equality.
    return std::clamp(frostElapsed + Time::Delta(), 0.f, StopTotemScript::FrostTransitionDuration);
}

void ForgetFreeze() {
    using Totem = StopTotemScript;
    Totem::_isStopped = false;
    Totem::StopTimeLeft = Totem::StartFrostElapsed = Totem::EndFrostElapsed = Totem::kIdle;
}

const FrameTask clockTask{Phase::Tweens, &StopTotemScript::AdvanceClock};
// Static members outlive the totems, so a freeze cut short would otherwise carry over past a
// reset.
const FrameTask resetTask{Phase::Reset, &ForgetFreeze};

}  // namespace

REGISTER_COMPONENT(StopTotemScript, PlinthPickup);

void StopTotemScript::Describe(Fields<StopTotemScript>& fields) {
    fields.Add("stopDuration", &StopTotemScript::stopDuration)
        .Add("radius", &StopTotemScript::radius)
        .Add("visulizeRange", &StopTotemScript::visulizeRange)
        .Action("FreezeCameraEdges", &StopTotemScript::FreezeCameraEdges)
        .Action("UnfreezeCameraEdges", &StopTotemScript::UnfreezeCameraEdges);
}

void StopTotemScript::OnCreate() {
    PlinthPickup::OnCreate();
    StopTimeLeft = kIdle;
}

void StopTotemScript::BeginPlay() {
    Log::Info("Stop tote starting");
    FrostEffectBasic::SpawnFrostEffect();
    PlinthPickup::BeginPlay();
}

void StopTotemScript::OnStart() {
    // The hook is static and every totem installs the same function, so it makes no difference how
    // many do so.
    WaypointFollower::_checkCanMove = &StopTotemCanPlayerMove;
    _hasUsedFreezeInLevel = false;
    // The height is relative to where the top stands. It rises by 0.5 in a second and sinks back
    // in the next.
    tweener = Tweens::LocalMoveY(sr->GetTransform(), kBobHeight, kBobDuration)
                  .SetRelative()
                  .SetEase(Ease::Linear)
                  .SetLoops(kForever, LoopType::Yoyo);
}

void StopTotemScript::OnTriggerEnter(Collider& other) {
    if (IsLying() && ActorTools::IsBee(other)) PickUp();
}

void StopTotemScript::PickUp() {
    Take();
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_FREEZE);
    // FreezeDial divides the time left by this, so it has to be set before the freeze starts for
    // the ring to begin full.
    StopDuration = stopDuration;
    if (GameControl::FreezeImmediately) {
        StopAll();
        FrostEffectBasic::SpawnFrostEffect()->BeginFrost();
    } else {
        SetWaiting(true);
    }

    if (!MayRemark(SHOW_DIALOG_CHANCE) || _hasUsedFreezeInLevel) return;
    _hasUsedFreezeInLevel = true;
    const std::string remark = fmt::format("D_freeze_enemy_{}", Random::Range(1, 3));
    DialogCanvas::Instance()->PlayInstantSequence(StringManager::GetDialogSequence(remark));
}

void StopTotemScript::SetWaiting(bool waiting) {
    // Keeps a totem from being listed twice, and lets StopAll and RestoreState call this without
    // knowing the present state.
    if (waiting == _activeable) return;
    _activeable = waiting;
    auto& listed = GameControl::Instance()->ActivatedStopTotemsList;
    if (waiting) {
        listed.emplace_back(this);
    } else {
        std::erase_if(listed, [this](const StopTotemScript* totem) { return totem == this; });
    }
    const auto edges = EdgeGlower::Instance();
    if (edges && waiting) edges->Glow(kWaitingGlow);
    // The glow belongs to the whole list: with two totems waiting, using one leaves it on.
    if (edges && listed.empty()) edges->StopGlow();
}

void StopTotemScript::StopAll() {
    _isStopped = true;
    if (!GameControl::FreezeImmediately) {
        // This takes the totem off ActivatedStopTotemsList, so a caller that walks the list must
        // allow for it changing under the loop.
        SetWaiting(false);
        StartFrostElapsed = 0.f;
    }
    // The time is set, not added: with 1 second left, a totem of 3 seconds makes it 3, not 4.
    StopTimeLeft = stopDuration;
}

void StopTotemScript::AdvanceClock() {
    // The clock stands still during an intro, so a freeze loses none of its time to it.
    if (IntroManager::IsOngoing()) return;
    if (_isStopped) {
        StopTimeLeft -= Time::Delta();
        StartFrostElapsed = Advanced(StartFrostElapsed);
        if (StopTimeLeft <= 0.f) Resume();
    }
    // Resume sets this to 0 just above, so the thaw takes its first step in the same frame in
    // which the freeze ends.
    if (EndFrostElapsed >= 0.f) {
        EndFrostElapsed = Advanced(EndFrostElapsed);
        if (EndFrostElapsed == FrostTransitionDuration) EndFrostElapsed = kIdle;
    }
}

void StopTotemScript::Resume() {
    EndScreenFrost(/*atOnce=*/false);
    ForgetFreeze();
    // Has to follow ForgetFreeze, which puts this timer to idle along with the others.
    EndFrostElapsed = 0.f;
}

void StopTotemScript::FreezeCameraEdges() {
    Object* camera = MainCamera()->GetObject();
    if (camera->Get<FrostEffect>()) return;
    auto* frost = camera->Add<FrostEffect>();
    frost->Distortion = 0.f;
    frost->EdgeSharpness = 2.24f;
    frost->MinFrost = 0.02f;
    frost->MaxFrost = 1.f;
    frost->SeeThrough = 0.4f;
    Tweens::To(frost, frost->FrostAmount, kEdgeFrostAmount, kEdgeFreezeDuration);
}

void StopTotemScript::UnfreezeCameraEdges() {
    auto* frost = MainCamera()->Get<FrostEffect>();
    if (!frost) return;
    // The effect is removed only when the frost has reached 0, so the picture does not jump. Once
    // it is gone, FreezeCameraEdges can add a new one.
    Tweens::To(frost, frost->FrostAmount, 0.f, kEdgeThawDuration).OnComplete([frost] { frost->Destroy(); });
}

void StopTotemScript::SaveState() {
    _savedState =
        State{Snapshot(), _activeable, _isStopped, StopTimeLeft, StopDuration, StartFrostElapsed, EndFrostElapsed};
    Log::Info("State of stoptotem at save: {}", _isStopped ? "True" : "False");
}

void StopTotemScript::RestoreState() {
    if (!_savedState) return;
    const State& saved = *_savedState;
    ReturnTo(saved);
    SetWaiting(saved._activeable);
    // Both comparisons need the running value, so they come before _isStopped is overwritten. The
    // screen effect changes only where the present and the saved state differ.
    if (_isStopped && !saved._isStopped) EndScreenFrost(/*atOnce=*/true);
    if (!_isStopped && saved._isStopped) FrostEffectBasic::SpawnFrostEffect()->BeginFrost();

    // Totems saved at the same moment hold the same shared values, so it does not matter which of
    // them restores last.
    _isStopped = saved._isStopped;
    StopTimeLeft = saved._stopTimeLeft;
    StopDuration = saved.StopDuration;
    StartFrostElapsed = saved.StartFrostElapsed;
    EndFrostElapsed = saved.EndFrostElapsed;
}

}  // namespace game
