/*
 * Runs the opening of a level as one chain, from OnStart through Initialize, InitLevel and the
 * Reveal routine to HandOverToPlayer. Drawing is switched off early in the chain, and
 * HandOverToPlayer switches it back on when there is no tutorial to do so. The preference key
 * RESTARTLEVEL marks a restart: it is read at the start of the chain and deleted near its end.
 * Other preferences carry values of GameControl across the restart.
 */
#include "level/flow/SceneManager.h"

#include "actors/pickups/ResourceScript.h"
#include "core/constants/GeneralString.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "level/control/HeadsUpDisplay.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/ScreenFade.h"
#include "story/dialogs/DialogCanvas.h"
#include "story/scenes/StoryTools.h"
#include "story/tutorials/ILevelIntro.h"
#include "ui/overlays/OverlayText.h"

namespace game {
namespace {

// Seconds after the screen has turned white.
constexpr float kTitleInTime = 0.4f;
// Counted from the same moment as kTitleInTime, so Reveal waits for the differences: 0.4 s, then
// 4.2 - 0.4 = 3.8 s, then 4.7 - 4.2 = 0.5 s. With the fade of 1.2 s, the callback follows after
// about 5.9 s.
constexpr float kTitleOutTime = 4.2f;
constexpr float kFadeTime = 4.7f;
constexpr float kFadeDuration = 1.2f;

/// The Void makes its entrance before anybody speaks.
constexpr std::string_view kFinalLevel = "4-10";
constexpr float kFinalLevelDialogDelay = 7.f;

void ShowTitle() {
    if (const LevelLoader* loader = LevelLoader::Instance()) {
        const std::string& name = loader->CurrentLevelName();
        Log::Info("[SM] LEVEL NAME: {}", name);
        const std::string title = StoryTools::GetLevelTitle(name);
        OverlayText::Instance()->SetDisplayText(title);
        Log::Info("[SM] LEVEL TITLE: {}", title);
        OverlayText::Instance()->SetHeaderText(SceneManager::TitleHeader(name));
    }
    // Outside the `if`: without a loader the animation still plays, with whatever text the overlay
    // holds.
    OverlayText::Instance()->PlayStartAnimation();
}

void QueueStartDialogs() {
    if (DialogCanvas* dialogs = DialogCanvas::Instance()) dialogs->QueueLevelStartDialogs();
}

}  // namespace

REGISTER_COMPONENT(SceneManager);

void SceneManager::Describe(Fields<SceneManager>& fields) {
    fields.Add("level", &SceneManager::level);
}

std::string SceneManager::TitleHeader(std::string_view levelName) {
    const std::vector<std::string> parts = TextTools::Split(levelName, "-");
    if (parts.size() < 2) return {};
    const auto numeral = [](const std::string& part) {
        // A part that is not a number counts as 0, which has no numeral, so "x-2" gives "S - II"
        // just as "0-2" does. Parts after the second are ignored.
        return GeneralTools::GetRomanNumerals(TextTools::ParseInt(part).value_or(0));
    };
    const std::string chapter = numeral(parts[0]);
    return fmt::format("{} - {}", chapter.empty() ? "S" : chapter, numeral(parts[1]));
}

void SceneManager::OnStart() {
    if (!GameControl::IsIgnoredLevel()) Initialize(true);
}

void SceneManager::Initialize(bool allowFade) {
    const bool isRestart = PPrefWrapper::HasKey(PlayerPrefString::RESTARTLEVEL);
    // Has to precede InitLevel, whose SaveStartLevelInfo would otherwise overwrite the stored
    // values with those that GameControl holds now.
    if (isRestart) LoadStartLevelInfo();
    InitLevel(allowFade && !isRestart);
}

void SceneManager::OnApplicationQuit() {
    // A key left behind would make the next run of the game take its first level for a restart and
    // skip the title.
    PPrefWrapper::DeleteKey(PlayerPrefString::RESTARTLEVEL);
}

void SceneManager::LoadStartLevelInfo() {
    const auto control = GameControl::Instance();
    if (!control) return;
    control->blanc = control->maxBlanc = 1.f;
    control->InsureAmt = PPrefWrapper::GetInt(PlayerPrefString::INSUREAMT);
    control->InterestRate = PPrefWrapper::GetInt(PlayerPrefString::INTEREST);
    control->InterestCnt = PPrefWrapper::GetInt(PlayerPrefString::INTERESTCNT);
}

void SceneManager::SaveStartLevelInfo() {
    const auto control = GameControl::Instance();
    if (!control) return;
    PPrefWrapper::SetInt(PlayerPrefString::RESTARTBLANC, static_cast<int>(control->blanc));
    PPrefWrapper::SetInt(PlayerPrefString::INSUREAMT, control->InsureAmt);
    PPrefWrapper::SetInt(PlayerPrefString::INTEREST, control->InterestRate);
    PPrefWrapper::SetInt(PlayerPrefString::INTERESTCNT, control->InterestCnt);
}

void SceneManager::InitLevel(bool allowFade) {
    SaveStartLevelInfo();
    if (GameControl* control = GameControl::Instance()) {
        control->startingBlanc = 1;
        control->totalCollected = control->totalUsed = control->totalDamage = 0;
        control->DisableDrawing();
    }
    ResourceScript::ResetIndicatorCount();
    HeadsUpDisplay::SetAvailable({HeadsUpDisplay::Element::BLANCBAR, HeadsUpDisplay::Element::INFO}, false);
    // The callback may run seconds later, at the end of a fade, so it holds a Ref and checks that
    // this manager still exists.
    ShowStageLevelInfo(allowFade, [self = Ref(this)] {
        if (self) self->HandOverToPlayer();
    });
}

void SceneManager::ShowStageLevelInfo(bool allowFade, std::function<void()> callback) {
    // Here the callback runs before this method returns, with no title and no fade.
    if (Scenes::Active()->Name() == GeneralString::LevelSelection) return callback();
    StartRoutine(Reveal(allowFade, std::move(callback)));
}

Routine SceneManager::Reveal(bool allowFade, std::function<void()> callback) {
    while (!Camera::Main()) {
        co_await NextFrame();
        Log::Info("[SM] Attempting show stage info again");
    }
    Log::Info("[SceneManager] allowFade: {}", allowFade ? "True" : "False");
    const Ref<ScreenFade> fader = ScreenFade::Instance();
    if (!allowFade || GeneralTools::GetBaseLevelName() == GeneralString::LevelCreatorScene) {
        co_await EndOfFrame();
        // Starts from the alpha that the fader has, so that a screen which is only partly covered
        // does not jump to opaque first.
        fader->FadeToClear(std::move(callback), kFadeDuration, false, true, Ease::InCubic);
        co_return;
    }
    fader->SetFadeColour(Color::White());
    co_await Seconds(kTitleInTime);
    ShowTitle();
    co_await Seconds(kTitleOutTime - kTitleInTime);
    OverlayText::Instance()->PlayEndAnimation();
    co_await Seconds(kFadeTime - kTitleOutTime);
    fader->FadeToClear(std::move(callback), kFadeDuration, false, false, Ease::Linear);
}

// With a tutorial, drawing stays off and the dialogs are queued a frame later. Without one,
// drawing is enabled and the dialogs are queued at once, except in level "4-10", where they wait 7
// seconds.
void SceneManager::HandOverToPlayer() {
    RunLevelStartDelegate();
    // A tutorial turns drawing on when it is ready for it.
    if (FindIntroAndStart()) return TweenUtilities::RunAfterFrame(this, QueueStartDialogs);

    const auto control = GameControl::Instance();
    if (control) control->EnableDrawing();
    if (GeneralTools::GetLoadedLevelName() != kFinalLevel) return QueueStartDialogs();
    _delayQueueDialogCo = TweenUtilities::RunAfterDelay(this, QueueStartDialogs, kFinalLevelDialogDelay);
    // A restart cancels the waiting dialogs through StopDelayQueueDialog, which also drops this
    // subscription.
    if (control) control->OnRestart.Subscribe(this, &SceneManager::StopDelayQueueDialog);
}

// The restart key is deleted whether or not a tutorial was found, or the next level to open would
// be taken for a restart.
bool SceneManager::FindIntroAndStart() {
    ILevelIntro* intro = World::Find<ILevelIntro>();
    if (intro) intro->StartIntro();
    // Only now, so that the tutorial has seen it and does not repeat itself.
    PPrefWrapper::DeleteKey(PlayerPrefString::RESTARTLEVEL);
    return intro;
}

void SceneManager::StopDelayQueueDialog() {
    if (_delayQueueDialogCo) {
        Log::Info("Stopping delay queue dialog on restart");
        TweenUtilities::StopCoroutine(_delayQueueDialogCo);
    }
    if (GameControl::Instance()) GameControl::Instance()->OnRestart.Unsubscribe(this);
}

}  // namespace game
