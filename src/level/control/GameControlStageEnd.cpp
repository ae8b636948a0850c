/*
 * Takes a won stage from its last moment to the next scene. ShowEndStageScreen halts play and
 * schedules EndStage, which unlocks the following stage or notes that there is none. Both ways
 * lead through RunEndLevelSequence, where end dialogs can come first, to
 * RunDefaultEndLevelBehaviour, which picks the exit. The two exits share FadeOutThen: fade, pause,
 * then the scene load unless a transition addon takes over. The playing stage kept by SaveManager
 * steers these choices, so it is moved on only after the exit is chosen.
 */
#include "actors/movers/WaypointFollower.h"
#include "core/config/StagesManager.h"
#include "core/constants/GeneralString.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "level/control/GameControl.h"
#include "level/ending/EndLevelTransitionAddon.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/SceneManager.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/map/LevelScreenshotHolder.h"
#include "story/dialogs/DialogCanvas.h"

namespace game {
namespace {

using Constants::LEVELS_PER_STAGE;

constexpr float kEndStageDelay = 0.95f;
/// The breath before a scripted ending that plays in full view.
constexpr float kScriptedEndingDelay = 1.5f;
// Seconds, far more than the ending takes, so the trails drawn so far stay visible.
constexpr float kLastingTrailTime = 9999.f;

// Zero without a stages manager, which makes HasNextStage false and sends the game down the
// last-stage path.
int StageCount() {
    const auto stages = StagesManager::Instance();
    return stages ? static_cast<int>(stages->masterStageList.size()) : 0;
}

// Stages count from 1: of 40 stages, 39 still has a next one and 40 has none.
bool HasNextStage() {
    return LevelSequence::Instance() && SaveManager::GetCurrentPlayingStage() < StageCount();
}

bool EndingPlaysInView() {
    return EndLevelTransitionAddon::HasTransitionAddons() && !EndLevelTransitionAddon::IsFadeAllowed();
}

// Only the highest stage unlocks another. With 7 the highest, winning 3 changes nothing, while
// winning 7 makes it 8 and raises the flag for a new stage.
void UnlockNextStage() {
    const int highest = SaveManager::GetCurrentStage();
    if (SaveManager::GetCurrentPlayingStage() != highest) return;
    SaveManager::SetCurrentStage(highest + 1);
    PPrefWrapper::SetInt(PlayerPrefString::NEWSTAGEUNLOCKED, 1);
}

}  // namespace

void GameControl::ShowEndStageScreen(bool /*hasNewHighScore*/, int /*twoStarPts*/, int /*threeStarPts*/,
                                     int /*starsEarned*/) {
    toShowEndStageScreen = false;
    blanc = std::ceil(blanc);
    for (const WaypointFollower* follower : World::FindAll<WaypointFollower>()) {
        if (follower->Mover()) follower->Mover()->Speed = 0.f;
    }
    for (TrailRenderer* trail : World::FindAll<TrailRenderer>()) trail->Time = kLastingTrailTime;
    TweenUtilities::RunAfterDelay(
        this, [this] { EndStage(); }, kEndStageDelay);
}

void GameControl::EndStage() {
    if (HasNextStage()) {
        // Has to happen before GenerateNextLevelSequence moves the playing stage on, or the
        // comparison with the highest stage would no longer match.
        UnlockNextStage();
        return RunEndLevelSequence();
    }
    Log::Info("NO MORE STAGES");
    // SaveProgress may have chosen a stage for the map to open at. That choice is dropped here,
    // and only a secret level sets a new one.
    SaveManager::ClearGotoLevelSelectionLevel();
    if (int secret = 0; GeneralTools::IsInSecretLevel(secret)) {
        // With ten levels to a stage, secret level 2 gives 19. The flag below makes LeaveLastStage
        // load the level selection.
        SaveManager::SetGotoLevelSelectionLevel(secret * LEVELS_PER_STAGE - 1);
        _returnToLevelSelect = true;
    }
    const float delay = EndingPlaysInView() ? kScriptedEndingDelay : 0.f;
    TweenUtilities::RunAfterDelay(
        this, [this] { RunEndLevelSequence(); }, delay);
}

// The default behaviour follows either way: at once when there are no end dialogs, otherwise from
// their callback.
void GameControl::RunEndLevelSequence() {
    if (LevelScreenshotHolder::Instance()) {
        const Object* vignette = World::FindByName("Vignette");
        if (Image* image = vignette ? vignette->Get<Image>() : nullptr) image->SetEnabled(false);
    }
    const auto dialogs = DialogCanvas::Instance();
    if (!dialogs || !dialogs->HasEndLevelDialogs()) return RunDefaultEndLevelBehaviour();
    Log::Info("[GC] Has end level dialogs, playing");
    dialogs->QueueEndpointDialogs([self = Ref(this)](DialogSequence*) { self->RunDefaultEndLevelBehaviour(); });
}

void GameControl::RunDefaultEndLevelBehaviour() {
    Log::Info("Nextplayingstage:{} - {}", SaveManager::GetCurrentPlayingStage() + 1,
              StagesManager::Instance() ? std::to_string(StageCount()) : "");
    SoundManager::Instance()->DeInitStage();
    // The playing stage advances inside LeaveForNextStage, so this test still sees the stage just
    // won.
    if (HasNextStage()) {
        LeaveForNextStage();
    } else {
        LeaveLastStage();
    }
}

void GameControl::LeaveLastStage() {
    // StageCount is zero from here on, so the choice between the exits must already have been
    // made.
    if (StagesManager::Instance()) StagesManager::Instance()->GetObject()->DestroyNow();
    if (LevelScreenshotHolder* holder = LevelScreenshotHolder::Instance()) {
        holder->Renderer()->SetAlpha(0.f);
        LevelSequence::DestroySequenceObject();
        holder->GetObject()->Destroy();
    }
    // The flag is copied into the callback, which therefore does not need this object when it
    // runs.
    FadeOutThen([toMap = _returnToLevelSelect] {
        Scenes::Load(toMap ? GeneralString::LevelSelection : GeneralString::InitialLoadingScene);
    });
}

void GameControl::LeaveForNextStage() {
    SaveManager::SetIsTransitioningLevel();
    // Read before the newly unlocked levels are cleared, because the choice of scene below depends
    // on it.
    const int won = SaveManager::GetLatestUnlockedLevel();
    SaveManager::ClearNewlyUnlockedLevels();
    Log::Info("[GC] Lastunlockedlevel={}", won + 1);
    Log::Info("[GC] World={}, LevelInWorld={}", won / LEVELS_PER_STAGE + 1, won % LEVELS_PER_STAGE);

    // With ten levels to a stage, 20 leaves no remainder and ends chapter 2, while 23 leaves 3 and
    // goes on to the loading scene.
    const bool endsChapter = won % LEVELS_PER_STAGE == 0;
    if (endsChapter) {
        Log::Info("[GC] Last level of stage");
        const int chapter = won / LEVELS_PER_STAGE;
        // Marked once per chapter, so winning its last level again does not ask for the transition
        // a second time.
        if (!SaveManager::HasTransitionedChapter(chapter)) SaveManager::SetIsTransitioningChapter(chapter);
    }
    FadeOutThen([endsChapter] {
        if (endsChapter) LevelSequence::DestroySequenceObject();
        Scenes::Load(endsChapter ? GeneralString::LevelSelection : GeneralString::LoadingScene);
    });
    // Called once the fade has been set going, not in its callback. At a chapter's end that
    // callback destroys the new sequence again, but the playing stage stays advanced.
    if (!EndLevelTransitionAddon::HasTransitionAddons()) GenerateNextLevelSequence();
}

void GameControl::FadeOutThen(std::function<void()> leave) {
    const auto leaveUnlessTakenOver = [leave = std::move(leave)] {
        // The addons are asked only after fade and pause. When they answer true, `leave` is
        // dropped and the change of scene is up to them.
        if (!EndLevelTransitionAddon::HasTransitionAddons() || !EndLevelTransitionAddon::RunTransitionAddons()) leave();
    };
    const auto wait = [=, self = Ref(this)] {
        // The fade can outlast this object, so the reference is tested first. If it is gone,
        // nothing more is scheduled.
        if (self) TweenUtilities::RunAfterDelay(self, leaveUnlessTakenOver, END_LEVEL_POST_FADE_DELAY);
    };
    // A clear cover keeps the timing and the callbacks of the fade while the ending stays in view.
    const Color cover = EndingPlaysInView() ? Color::Clear() : Color::White();
    ScreenFade::Instance()->FadeToColour(cover, wait, END_LEVEL_FADE_DURATION);
}

void GameControl::GenerateNextLevelSequence() {
    if (!StagesManager::Instance()) return Log::Info("[GC] Could not generate next level sequence");
    // Must be asked before the sequence is destroyed, since HasNextStage is false without one.
    if (!HasNextStage()) return;
    const int next = SaveManager::GetCurrentPlayingStage() + 1;
    LevelSequence::DestroySequenceObject();
    LevelSequence::GenerateSequenceObject(next);
    SaveManager::SetCurrentPlayingStage(next);
}

void GameControl::EndFadeCallBack() {
    SoundManager::Instance()->DeInitStage();
    if (SceneManager::Instance()) SceneManager::Instance()->NextLevel();
    // Taken after NextLevel has returned, so the full bar matches whatever `blanc` holds by then.
    maxBlanc = blanc;
}

}  // namespace game
