#include "ui/overlays/RestartWorldLevelScript.h"

#include "core/config/StagesManager.h"
#include "core/constants/GeneralString.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/window/Screen.h"
#include "level/control/GameControl.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/SceneManager.h"
#include "level/flow/ScreenFade.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {

REGISTER_COMPONENT(RestartWorldLevelScript);

namespace {

// Seconds.
constexpr float kRestartFade = 0.7f, kExitFade = 2.f, kExitMelodyFade = 1.5f;
constexpr float kExitMelodyVolume = 0.35f;

void StopPlaying(int sound) {
    if (auto display = UIDisplayScript::Instance()) display->ClosePlayingCanvas();
    PlayUiSound(sound);
    Tweens::CompleteAll();
}

/// The index of the level whose door the map should show, or -1.
int LevelToFocus() {
    int index = -1;
    const auto sequence = LevelSequence::Instance();
    if (sequence && sequence->GetLevel(0) && StagesManager::Instance()) {
        index = StagesManager::Instance()->GetLevelIndexFromName(sequence->GetLevel(0)->_levelName);
        Log::Info("[OnExit] Level found = {}", index);
    }
    int secret = 0;
    return GeneralTools::IsInSecretLevel(secret) ? secret * Constants::LEVELS_PER_STAGE - 1 : index;
}

/// Once the next scene's level is ready, it clears that scene's cover itself, from wherever the cover stands. The
/// restart's fade takes over from that one, which then ends at once, so that the one fade seen is this.
void TakeOverUncovering(ScreenFade* fader) {
    TweenUtilities::RunAfterCondition(
        fader, [fader] { return !fader->IsFading(); }, [fader] { fader->FadeToClear({}, kRestartFade); });
}

/// `Scenes::Load` brings the next scene when this frame ends, and each fader goes with the scene that it is in.
void UncoverTheNextScene() {
    const Ref<ScreenFade> old = ScreenFade::Instance();
    TweenUtilities::RunAfterCondition([old] { return old || !ScreenFade::Instance(); },
                                      [] { TakeOverUncovering(ScreenFade::Instance()); });
}

void LoadLevelSelection() {
    SaveManager::SetGotoLevelSelectionLevel(LevelToFocus());
    if (auto stages = StagesManager::Instance()) stages->GetObject()->DestroyNow();
    LevelSequence::DestroySequenceObject();
    SoundManager::Instance()->DeInitStage();
    Scenes::Load(GeneralString::LevelSelection);
    Screen::SetCursorVisible(true);
}

}  // namespace

void RestartWorldLevelScript::Describe(Fields<RestartWorldLevelScript>& fields) {
    fields.Action("RestartLevel", [](auto&) { RestartLevel(); })
        .Action("RestartLevelAtEndLevel", [](auto&) { RestartLevelAtEndLevel(); })
        .Action("RestartLevelAtEndStage", [](auto&) { RestartLevelAtEndStage(); })
        .Action("onExitToMainMenu", [](auto&) { onExitToMainMenu(); });
}

void RestartWorldLevelScript::RestartLevelAtEndLevel() {
    if (auto sequence = LevelSequence::Instance()) sequence->SetToPreviousLevel();
    Restart(true);
}

void RestartWorldLevelScript::Restart(bool restartAtEnd) {
    StopPlaying(SoundManager::SOUND_UI_NEXT2);
    const std::string base = GeneralTools::GetBaseLevelName(), level = GeneralTools::GetLoadedLevelName();
    const int levelNumber = SceneManager::Instance() ? SceneManager::Instance()->level : 0;
    Log::Info("[RestartWorld] Setting RESTARTLEVEL: {}", levelNumber);
    PPrefWrapper::SetInt(PlayerPrefString::RESTARTLEVEL, levelNumber);
    Log::Info("[RestartWorld] Base Scene Name: {}, Level Name: {}", base, level);

    const auto control = GameControl::Instance();
    if (control) control->RunOnRestart();
    Log::Info("[RestartWorld] Restarting at {}", restartAtEnd ? "end" : "middle");
    if (control) control->OnResume();

    // A level that was read from a file has no scene of its own: the one scene is both.
    Scenes::Load(base.empty() ? level : base);
    if (restartAtEnd) {
        SoundManager::Instance()->DeInitStage();
        // The sound comes back now, before the next level starts its music: later, it would cut that music's own
        // slower fade short.
        SoundManager::Instance()->FadeIn(kRestartFade);
        UncoverTheNextScene();
    } else {
        Object* holder = Object::Create("RestartLevelHolder");
        holder->Add<RestartInfoHolder>()->_levelName = level;
        Scenes::KeepAcrossLoads(holder);
    }
}

void RestartWorldLevelScript::onExitToMainMenu() {
    SaveManager::IncrementTotalGameTime();
    StopPlaying(SoundManager::SOUND_UI_BACK2);
    if (auto control = GameControl::Instance()) {
        control->OnResume();
        control->ExitingLevel = true;
    }
    SoundManager::Instance()->FadeMelody(kExitMelodyFade, kExitMelodyVolume);
    ScreenFade::Instance()->FadeToBlack(&LoadLevelSelection, kExitFade);
}

}  // namespace game
