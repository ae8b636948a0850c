/*
 * Runs a crystal at which a bee's path ends, matched to its bee by tag. Pulses draw the player's
 * eye to it: when its bee begins a path, at intervals while that path is drawn, and when play is
 * pressed too early. DestroyCrystal sets isBeingDestroyed, which silences the reminders while the
 * break plays out, and leaves an inactive copy with CheckPointRestartHandler. The list
 * _allEndPoints is shared by the crystals and rebuilt as each one begins play.
 */
#include "level/goals/EndPointScript.h"

#include "actors/bees/BeeScript.h"
#include "core/constants/Tags.h"
#include "core/sound/SoundManager.h"
#include "core/tween/DelayedCalls.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "level/objects/CheckPointRestartHandler.h"
#include "ui/hud/PlayingCanvasScript.h"
#include "visuals/effects/EffectsTools.h"

namespace game {
namespace {

constexpr float kPulseDuration = 1.5f;
constexpr Vec3 kPulseOffset{0.f, -1.f, 0.f};
// Seconds after a bee has arrived.
constexpr float kBreakSoundTime = 0.5f;
constexpr float kGoneTime = 2.5f;

}  // namespace

REGISTER_COMPONENT(EndPointScript, LevelSerializable);

void EndPointScript::Describe(Fields<EndPointScript>& fields) {
    fields.Add("_endPointReminderInterval", &EndPointScript::_endPointReminderInterval);
}

// Crystals that are gone have turned null and are dropped first. The world is searched only if
// none is left, so one added later is missing until RefreshEndpointList runs. Crystals that are
// still breaking are included.
std::vector<EndPointScript*> EndPointScript::GetEndPointsOfType(std::string_view type) {
    std::erase(_allEndPoints, nullptr);
    if (_allEndPoints.empty()) RefreshEndpointList();
    std::vector<EndPointScript*> matches;
    for (EndPointScript* crystal : _allEndPoints) {
        if (crystal->GetObject()->Tag() == type) matches.push_back(crystal);
    }
    return matches;
}

void EndPointScript::RefreshEndpointList() {
    const std::vector<EndPointScript*> found = World::FindAll<EndPointScript>();
    _allEndPoints.assign(found.begin(), found.end());
}

void EndPointScript::PingEndPoints() {
    for (const EndPointScript* crystal : World::FindAll<EndPointScript>()) {
        if (crystal->isBeingDestroyed) continue;
        crystal->Pulse();
        // The second pulse starts 1.5 s later, just as the first one ends.
        TweenUtilities::RunAfterDelay(
            crystal, [crystal] { crystal->Pulse(); }, kPulseDuration);
    }
}

// Prefers a crystal that is not breaking, but falls back on one that is. Null only when there are
// none at all.
EndPointScript* EndPointScript::GetUndestroyedCrystal() {
    const std::vector<EndPointScript*> found = World::FindAll<EndPointScript>();
    const auto whole = std::ranges::find(found, false, &EndPointScript::isBeingDestroyed);
    if (whole != found.end()) return *whole;
    return found.empty() ? nullptr : found.front();
}

void EndPointScript::OnCreate() {
    glow = GetObject()->FindChild("Glow");
    endPointAnimator = GetObject()->GetInChildren<Animator>();
    _grayEffect = GetObject()->GetInChildren<GrayScaleEffect>();
    _spriteRenderer = _grayEffect ? _grayEffect->Get<SpriteRenderer>() : Get<SpriteRenderer>();
    OnUnHighlight();
}

void EndPointScript::BeginPlay() {
    _mainCamera = Camera::Main();
    RefreshEndpointList();
    if (BeeScript* bee = OwnBee()) bee->OnDrawBegin.Subscribe(this, &EndPointScript::ShowConnectedEffect);
}

BeeScript* EndPointScript::OwnBee() const {
    const auto control = GameControl::Instance();
    // Any tag other than BLUE leads to the red bee. Without a GameControl the result is null,
    // which callers have to check.
    return control ? control->GetBeeScript(GetObject()->Tag() == Tags::BLUE ? Tags::BLUE : Tags::RED) : nullptr;
}

void EndPointScript::OnUpdate() {
    const BeeScript* bee = OwnBee();
    // The timer also runs while nobody draws, so if the interval has already passed, the first
    // update of a new path pulses at once. After that the pulses come one interval apart.
    if (bee && bee->IsDrawing && !isBeingDestroyed && _endPointReminderTimer >= _endPointReminderInterval) {
        Pulse();
        _endPointReminderTimer = 0.f;
    }
    _endPointReminderTimer += Time::Delta();
}

void EndPointScript::OnTriggerEnter(Collider& other) {
    if (other.GetObject()->Name() == "Feedback" + GetObject()->Tag()) SoundManager::Instance()->PlayCrystalBrushedSFX();
}

void EndPointScript::OnHighlight() {
    if (glow) glow->SetActive(true);
}

void EndPointScript::OnUnHighlight() {
    if (glow) glow->SetActive(false);
}

void EndPointScript::DestroyCrystal(std::function<void()> callback) {
    // A second call does nothing, and its callback is never run.
    if (std::exchange(isBeingDestroyed, true)) return;
    // The copy is taken before the break animation is triggered, so that it shows the crystal
    // whole.
    SaveBeforeDestroy();
    Log::Info("[EPS] Destroying crystal");
    if (BeeScript* bee = OwnBee()) {
        bee->OnDrawBegin.Unsubscribe(this);
        // The next path may be drawn while the pieces still fly, and must not end here again.
        std::erase(bee->EndPoints, this);
    }
    if (endPointAnimator) endPointAnimator->SetTrigger("destroyed");

    const auto playBreak = [] {
        SoundManager::Instance()->PlayExtraLayerAudioById(SoundManager::SOUND_END_CRYSTAL_BREAK);
    };
    TweenUtilities::RunAfterDelay(playBreak, kBreakSoundTime);
    // The callback runs after 2.5 s, while the object still exists; only then is the object
    // destroyed. The break sound has played by that time, at 0.5 s.
    Tweens::Sequence(GetObject())
        .AppendInterval(kGoneTime)
        .AppendCallback(std::move(callback))
        .OnComplete([object = GetObject()] { object->Destroy(); });
    EffectsTools::StartCrystalTouched(GetObject()->Tag(), GetTransform()->Position());
}

void EndPointScript::SaveBeforeDestroy() {
    if (!GameControl::Instance()) return;
    Object* copy = Instantiate(GetObject(), {.parent = GetObject()->Parent(), .active = false});
    CheckPointRestartHandler::AddDeletedObject(copy);
}

void EndPointScript::ManualInit() {
    PlayingCanvasScript::OnClickPlayButtonDel.Subscribe(this, &EndPointScript::OnClickPlay);
}

void EndPointScript::OnClickPlay(bool ready) {
    const auto control = GameControl::Instance();
    if (ready || isBeingDestroyed || !control || control->IsMoving()) return;
    const BeeScript* bee = OwnBee();
    const bool otherBeeSelected = control->selected && control->selected != bee;
    // Points out what is still to be drawn. With no bee selected, each crystal whose bee lacks a
    // valid path pulses; with the red bee selected, the blue bee's crystals keep still.
    if (bee && !bee->isValidPath && !otherBeeSelected) Pulse();
}

void EndPointScript::ShowConnectedEffect(BeeScript* /*bee*/, bool isFirst) {
    if (isFirst && GetObject()->IsActiveInScene()) Pulse();
}

void EndPointScript::Pulse() const {
    EffectsTools::StartDiamondWave(GetTransform()->Position() + kPulseOffset, kPulseDuration);
}

void EndPointScript::Mute() {
    if (_grayEffect) _grayEffect->EffectAmount = 1.f;
}

void EndPointScript::Unmute() {
    if (_grayEffect) _grayEffect->EffectAmount = 0.f;
    // Mute leaves the alpha alone, but here it is set too, so the crystal comes back opaque even
    // if something else had dimmed it.
    if (_spriteRenderer) _spriteRenderer->SetAlpha(1.f);
}

}  // namespace game
