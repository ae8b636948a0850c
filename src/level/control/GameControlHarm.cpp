/*
 * Takes hits off the blanc bar, plays out a game over and brings the level back to its last
 * checkpoint. `GameOver` freezes drawing and fades to black. At the end of that fade `RestoreOnce`
 * calls `ShowGameOverScreen`, which restores the stored state, refills the bar and puts the
 * recorded paths back behind the black screen. When the screen has cleared again,
 * `RunOnPostRestart` ends the game over and drawing is possible once more. `SaveState` and
 * `RestoreState` cover only this controller's own counters.
 */
#include "actors/bees/BeeScript.h"
#include "actors/pickups/ResourceScript.h"
#include "actors/pickups/StopTotemScript.h"
#include "core/constants/Tags.h"
#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "level/control/HeadsUpDisplay.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/ScreenFade.h"
#include "level/goals/EndPointScript.h"
#include "level/goals/PointsSaver.h"
#include "level/objects/CheckPointRestartHandler.h"
#include "level/objects/IngameInitializable.h"
#include "services/achievements/AchievementTriggers.h"
#include "ui/hud/CrystalIndicator.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game {
namespace {

constexpr float kShakeDuration = 1.f;
constexpr ShakeSettings kHitShake{.strength = 0.5f, .vibrato = 10};
constexpr float kFadeToBlackDuration = 3.f;
constexpr float kFadeBackDuration = 1.f;
constexpr float kMusicDipVolume = 0.45f;
constexpr float kMusicDipDuration = 0.35f;

// Gives a bee its recorded path and aims it at the crystal of its own tag nearest to the recorded
// end. If no such crystal is found, the bee keeps the destination it had.
void PutPathBack(BeeScript* bee, const std::vector<Vec3>& points, const std::vector<Vec3>& displayPoints, Vec3 end) {
    if (!bee) return;
    bee->SetTouchPositions(points, displayPoints, false);
    // The crystal that the path led to may have been broken, and replaced by its copy.
    if (auto* crystal = TransformTools::GetClosestTransform<EndPointScript>(end, bee->GetObject()->Tag())) {
        bee->DestEndPoint = crystal;
    }
}

}  // namespace

int GameControl::CrystalsCollected() {
    return ResourceScript::ResourcesCollected;
}

void GameControl::TakeDamage(int dmg, Vec3 /*at*/, Object* source, BeeScript* bee) {
    // Hits outside a walk change nothing, so a bar that has been refilled for the next attempt
    // stays full while the player draws.
    if (!IsMoving() || dmg == 0 || _isGodModeOn) return;
    totalDamage += dmg;
    ShakeCamera();

    const bool fromEnemy = source && source->Tag() == Tags::ENEMY;
    // Only an enemy's hit can be absorbed, and it returns before the bar is touched. Any other
    // source drains the bar even through a shield.
    if (fromEnemy && bee && bee->haveShield) {
        SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_SHIELD_USED);
        ShieldDown(bee);
        bee->TempShield();
        return;
    }
    if (fromEnemy) SoundManager::Instance()->PlayEnemyHitSFX();
    if (PlayingCanvasScript* display = HeadsUpDisplay::Find()) display->ShakeBar(static_cast<float>(dmg));
    // May go below zero: a hit of 3 on a full bar of 1 leaves -2, which `HasNoBlancLeft` brings
    // back to 0.
    blanc -= static_cast<float>(dmg);
}

// Also changes the bar: it lifts a negative value to exactly 0, which is what makes the equality
// test reliable.
bool GameControl::HasNoBlancLeft() {
    blanc = std::max(blanc, 0.f);
    return blanc == 0.f;
}

void GameControl::ShakeCamera() {
    if (MainCamera()) Tweens::ShakePosition(MainCamera()->GetTransform(), kShakeDuration, kHitShake);
}

// `source` is used only when the shield is not shared, and must then be a real bee. For a shared
// shield it may be null.
void GameControl::ShieldUp(BeeScript* source, bool shieldForBoth) {
    for (BeeScript* bee : shieldForBoth ? LiveBees() : std::vector{source}) bee->ShieldUp();
}

// A shared shield is also lost together: one absorbed hit on either bee takes it from both.
void GameControl::ShieldDown(BeeScript* source) {
    for (BeeScript* bee : ShieldForBoth ? LiveBees() : std::vector{source}) bee->ShieldDown();
}

// Uses one totem per call, the one at the front of the list.
void GameControl::UseStopTotem() {
    if (!IsStopTotemActivated()) return Log::Info("There are no stop totems activated!");
    ActivatedStopTotemsList.front()->StopAll();
}

void GameControl::ChangeBeesSpeed(float factor) {
    for (BeeScript* bee : LiveBees()) bee->ChangeSpeed(factor);
}

void GameControl::RevertBeesSpeed() {
    for (BeeScript* bee : LiveBees()) bee->RevertToOriginalSpeed();
}

void GameControl::ShouldReverseBees(bool shouldReverse) {
    for (BeeScript* bee : LiveBees()) bee->reverse = shouldReverse;
}

void GameControl::GameOver() {
    if (ExitingLevel) return;
    SoundManager* sound = SoundManager::Instance();
    sound->PlayExtraLayerAudioById(SoundManager::SOUND_GAME_OVER);
    sound->FadeMelody(kMusicDipDuration, kMusicDipVolume);
    sound->FadePads(kMusicDipDuration, kMusicDipVolume);

    HeadsUpDisplay::Close();
    OnGameOver();
    for (BeeScript* bee : LiveBees()) bee->GameOver();
    // Keeps `GetCanDraw` false through both fades, until `RunOnPostRestart` clears it.
    IsGameOvering = true;
    // Has to be reset for each game over. Left true from the last one, it would make `RestoreOnce`
    // do nothing, and the screen would stay black.
    _isDeathSkipped = false;
    DisableDrawing();

    const auto fader = ScreenFade::Instance();
    fader->SetFadeColour(Color::Clear());
    fader
        ->FadeTo(
            1.f, [this] { RestoreOnce(); }, kFadeToBlackDuration)
        .SetTarget(this);

    ++DeathCount;
    // The stored total goes up by one along with `DeathCount`, and the achievement and the save
    // receive the same new number.
    const int dyingTimes = SaveManager::GetDyingTimes() + 1;
    DyingAchievement::SetDyingTimes(dyingTimes);
    SaveManager::SetDyingTimes(dyingTimes);
    CreateGameOverEvent();
}

void GameControl::CreateGameOverEvent() const {
    if (!LevelLoader::Instance()) Log::Info("CreateGameOverEvent: No Level Loader in scene!");
}

// `std::exchange` returns the old flag while setting it, so the first call restores the checkpoint
// and a repeated call for the same game over does nothing. A player who is leaving gets no
// restore.
void GameControl::RestoreOnce() {
    if (!ExitingLevel && !std::exchange(_isDeathSkipped, true)) ShowGameOverScreen();
}

// Does the whole return to the checkpoint while the screen is black. The order matters: the stored
// state comes back first, then the bees look up their end crystals, and only then can the paths be
// tied to crystals that exist.
void GameControl::ShowGameOverScreen() {
    OnGameOverPostFade();
    if (MainCamera()) {
        // Finishes a camera shake or other camera tween now, so that it does not run on into the
        // new attempt.
        Tweens::Complete(MainCamera());
        Tweens::Complete(MainCamera()->GetTransform());
    }
    const auto indicator = CrystalIndicator::Instance();
    if (indicator) indicator->Reset();
    DecolourWorld();
    RestoreOverallState();
    gameOverReason = GameOverReasons::NOTGAMEOVER;
    // Without a refill, `HasNoBlancLeft` would still be true after the restore.
    blanc = maxBlanc = 1.f;
    for (BeeScript* bee : LiveBees()) bee->InitEndPoints();

    Log::Info("[GC] Res collected: {}", CrystalsCollected());
    // The count read here is the restored one, so the indicator, emptied above, shows again a
    // crystal that was held at the checkpoint and not one picked up in the failed attempt.
    if (indicator && CrystalsCollected() > 0 && _reachedCheckPoint) indicator->AddNormalCrystal();

    // Waits for the fade back to end, so the player cannot draw on a screen that is still dark.
    const auto resume = [this] {
        HeadsUpDisplay::Open();
        EnableDrawing();
        RunOnPostRestart();
    };
    ScreenFade::Instance()->FadeToClear(resume, kFadeBackDuration, true).SetTarget(this);
    // Runs at once, not after the fade, so the old paths are already in place as the picture
    // returns.
    RestorePath();
}

void GameControl::RestoreOverallState() {
    Log::Info("[GC] Restoring from checkpoint");
    // A crystal that is still breaking would be taken for its copy, and then vanish from under the restored path.
    for (const EndPointScript* crystal : World::FindAll<EndPointScript>()) {
        // Removed at once, because `RestorePath` searches for the nearest crystal later in the
        // same call.
        if (crystal->isBeingDestroyed) crystal->GetObject()->DestroyNow();
    }
    CheckPointRestartHandler::RestoreState();
}

void GameControl::RestorePath() {
    const std::vector<PointsSaver*> savers = World::FindAll<PointsSaver>();
    if (savers.empty()) return;
    const PointsSaver* newest = savers.back();
    PutPathBack(GetBeeScript(Tags::BLUE), newest->BluePoints, newest->BlueDisplayPoints, newest->BlueEndPointPos);
    PutPathBack(GetBeeScript(Tags::RED), newest->RedPoints, newest->RedDisplayPoints, newest->RedEndPointPos);
    // Comes after both paths are back, since `RecolourWorld` colours nothing unless every bee's
    // path is valid.
    RecolourWorld();
    // A saver serves one restore. The next `Play` records the paths anew.
    newest->GetObject()->Destroy();
}

void GameControl::RunOnPostRestart() {
    for (IngameInitializable* listener : World::FindAll<IngameInitializable>()) {
        // The list was taken before the loop, so a listener may have been destroyed by an earlier
        // one in the meantime.
        if (listener->IsAlive()) Guarded("a return to the checkpoint", [&] { listener->OnPostRestart(); });
    }
    for (EndPointScript* crystal : World::FindAll<EndPointScript>()) crystal->ManualInit();
    // Cleared last, so listeners and crystals still see the game over while they reset themselves.
    IsGameOvering = IsWinning = false;
}

void GameControl::SaveOverallState() {
    Log::Info("[GC] Reached checkpoint, saving state");
    CheckPointRestartHandler::ResetDeletedObjects();
    CheckPointRestartHandler::SaveState();
    _reachedCheckPoint = true;
}

void GameControl::SaveState() {
    // Replaces any earlier state, so there is one checkpoint to return to, the latest.
    State& state = _savedState.emplace(GetObject());
    state._endPtCnt = endPtCnt;
    state._beesReachedCount = beesReachedCount;
    state._resourcesCollected = CrystalsCollected();
    state._midPointReached = _midPointReached;
    state._isColouredOnce = _isColouredOnce;
}

void GameControl::RestoreState() {
    // With nothing saved yet, the current values stand. The saved state is kept after use, so the
    // same checkpoint can be restored after every further game over.
    if (!_savedState) return;
    endPtCnt = _savedState->_endPtCnt;
    beesReachedCount = _savedState->_beesReachedCount;
    ResourceScript::ResourcesCollected = _savedState->_resourcesCollected;
    _midPointReached = _savedState->_midPointReached;
    _isColouredOnce = _savedState->_isColouredOnce;
}

}  // namespace game
