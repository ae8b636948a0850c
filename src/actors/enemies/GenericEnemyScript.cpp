/*
 * Gives an enemy its contact, frost, speech and checkpoint behaviour. A touch either passes damage
 * to the game controller or kills both enemies that met. Frost is worked out each frame from the
 * static timers of StopTotemScript, kept in two fields, and then applied by ShowFrost, so
 * RestoreState can put saved values back the same way. Path movement is left to an optional
 * WaypointFollower.
 */
#include "actors/enemies/GenericEnemyScript.h"

#include "actors/bees/BeeScript.h"
#include "actors/bosses/ViduzaBoss.h"
#include "actors/enemies/TeleportingEnemyAddon.h"
#include "actors/movers/WaypointFollower.h"
#include "actors/pickups/StopTotemScript.h"
#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/strings/StringManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "story/dialogs/DialogCanvas.h"
#include "visuals/effects/EffectsTools.h"

namespace game {
namespace {

constexpr char kLastLevel[] = "4-10";
/// Once the Void is filled, orbs have this many friendlier things to say.
constexpr int kLinesAfterTheEnding = 3;

}  // namespace

REGISTER_COMPONENT(GenericEnemyScript, LevelSerializable);

void GenericEnemyScript::Describe(Fields<GenericEnemyScript>& fields) {
    fields.Add("damage", &GenericEnemyScript::damage)
        .Add("_canKillEnemy", &GenericEnemyScript::_canKillEnemy)
        .Add("_canMove", &GenericEnemyScript::CanMove)
        .Add("_enemySprite", &GenericEnemyScript::_enemySprite)
        .Add("_shadowSprite", &GenericEnemyScript::_shadowSprite)
        .Add("_frostRenderer", &GenericEnemyScript::_frostRenderer)
        .Add("_track", &GenericEnemyScript::_track)
        .Add("_speechDialogIdOverride", &GenericEnemyScript::_speechDialogIdOverride)
        .Action("StartMovement", &GenericEnemyScript::StartMovement)
        .Action("StopMovement", &GenericEnemyScript::StopMovement)
        .Action("OnPlayBegin", &GenericEnemyScript::OnPlayBegin);
}

void GenericEnemyScript::OnCreate() {
    _follower = Get<WaypointFollower>();
}

void GenericEnemyScript::BeginPlay() {
    // The flag is static, so one tap dialog serves all enemies together, and any enemy's BeginPlay
    // opens the chance again.
    _hasPlayedDialogThisLevel = false;
    if (_follower && _follower->CurrentLoopMode() == WaypointFollower::LoopMode::Teleport) {
        _follower->OnPathEndedDelegates.Subscribe(this, &GenericEnemyScript::ShowJump);
    }
}

void GenericEnemyScript::ShowJump() {
    constexpr float kLifetime = 2.f, kDuration = 0.5f;
    if (const auto* last = _follower->GetLastNodeInPath())
        TeleportEffect::StartEffect(last->Position(), kLifetime, kDuration);
}

void GenericEnemyScript::OnUpdate() {
    // A body sinking into its hole is drawn at alpha 0, so its frost must vanish with it instead
    // of following the totem.
    if (CanTeleport && Teleporter && Teleporter->IsEnemyFadingOut(this)) {
        _frostRendererAlpha = 0.f;
    } else {
        UpdateFrost();
    }
    ShowFrost();
}

void GenericEnemyScript::UpdateFrost() {
    using Totem = StopTotemScript;
    // A negative EndFrostElapsed means that no thaw is running.
    const bool thawing = Totem::EndFrostElapsed >= 0.f;
    _frostRendererEnabled = Totem::_isStopped || thawing;
    if (Totem::_isStopped) {
        // With a transition of 2 seconds, 0.5 seconds of freezing give an alpha of 0.25. The clamp
        // holds it at 1 once the time runs past the transition.
        _frostRendererAlpha = Clamp01(Totem::StartFrostElapsed / Totem::FrostTransitionDuration);
    } else if (thawing) {
        // The same timing backwards: 0.5 of 2 seconds into the thaw leaves 0.75.
        _frostRendererAlpha = 1.f - Totem::EndFrostElapsed / Totem::FrostTransitionDuration;
    }
}

void GenericEnemyScript::ShowFrost() const {
    if (!_frostRenderer) return;
    _frostRenderer->SetEnabled(_frostRendererEnabled);
    _frostRenderer->SetAlpha(_frostRendererAlpha);
}

void GenericEnemyScript::OnTriggerEnter(Collider& other) {
    BeeScript* bee = other.Get<BeeScript>();
    const auto control = GameControl::Instance();
    if (CanDamagePlayer && control && (bee || other.Get<ViduzaBoss>())) {
        // When the boss runner was touched, bee is null here.
        control->TakeDamage(damage, GetTransform()->Position(), GetObject(), bee);
        // Asked after the damage is dealt, so a blow that ends the movement draws no hit effect.
        if (control->IsMoving()) EffectsTools::StartHitEffect(GetTransform()->Position(), Color::Black());
    } else if (GenericEnemyScript* enemy = other.Get<GenericEnemyScript>(); enemy && _canKillEnemy) {
        // This enemy's _canKillEnemy alone decides; the other one dies whatever its own setting.
        SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_ENEMY_DIE);
        Die();
        enemy->Die();
    }
}

void GenericEnemyScript::Die() {
    // Two enemies that meet may both report the contact, so a second call must do nothing.
    if (std::exchange(IsDying, true)) return;
    if (_track) _track->Destroy();
    GetObject()->Destroy();
}

void GenericEnemyScript::OnPointerDown(const PointerEvent&) {
    Log::Info("Touched enemy");
    const auto dialogs = DialogCanvas::Instance();
    // The chance is used up only when there is a dialog canvas, because the exchange comes last in
    // the test.
    if (!dialogs || std::exchange(_hasPlayedDialogThisLevel, true)) return;
    DialogSequence* sequence = StringManager::GetDialogSequence(TapDialogId());
    if (sequence && sequence->AnyBehaviour == DialogBehaviour::Override) {
        dialogs->PlayInstantSequence(sequence, {{"Orb", GetObject()}});
    } else {
        dialogs->QueueSequence(sequence, {{"Orb", GetObject()}});
    }
}

std::string GenericEnemyScript::TapDialogId() const {
    // An override wins over the common lines. Otherwise the id is D_orb_talk_0 until the last
    // level is complete.
    if (!_speechDialogIdOverride.empty()) return _speechDialogIdOverride;
    return fmt::format("D_orb_talk_{}",
                       SaveManager::IsLevelComplete(kLastLevel) ? Random::Range(1, kLinesAfterTheEnding + 1) : 0);
}

void GenericEnemyScript::StartMovement() {
    if (_follower) _follower->SetIsMoving(true);
}

void GenericEnemyScript::StopMovement() {
    if (_follower) _follower->SetIsMoving(false);
}

void GenericEnemyScript::OnPlayBegin() {
    // Respects CanMove, which StartMovement does not ask about.
    if (CanMove && _follower) _follower->SetIsMovingCareful(true);
}

void GenericEnemyScript::SaveState() {
    // Filled by position, so the order must match State: swapping two of the bools would still
    // compile.
    _savedState = State{BaseRestartState(GetObject()), _canKillEnemy,        CanMove, CanDamagePlayer,
                        _frostRendererAlpha,           _frostRendererEnabled};
}

void GenericEnemyScript::RestoreState() {
    // Before the first SaveState there is nothing to go back to, and the enemy stays as it is.
    if (!_savedState) return;
    TransformTools::SetLocalTransformData(GetTransform(), _savedState->_transformData);
    // Comes after the move, so that the trail doesn't stretch from the old place to the restored
    // one.
    EffectsTools::ResetTrail(GetObject());
    _canKillEnemy = _savedState->_canKillEnemy;
    CanMove = _savedState->_canMove;
    CanDamagePlayer = _savedState->_canDamagePlayer;
    _frostRendererAlpha = _savedState->_frostRendererAlpha;
    _frostRendererEnabled = _savedState->_frostRendererEnabled;
    // Applies the restored frost at once instead of at the next OnUpdate.
    ShowFrost();
}

}  // namespace game
