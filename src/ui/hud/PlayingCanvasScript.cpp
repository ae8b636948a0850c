/*
 * Runs the controls of a level's screen. Each frame OnUpdate asks GameControl whether the bees are
 * ready, and OfferPlay or WithdrawPlay then keeps the Play flag, the animators and the boosters in
 * step. Clicks go on to GameControl, and a pause also opens the settings screen that suits the
 * screen's shape. Warnings share one text, which both forms of DisplayText write to.
 */
#include "ui/hud/PlayingCanvasScript.h"

#include "core/constants/GeneralString.h"
#include "core/strings/InitTMP.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "story/tutorials/IntroManager.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/GeneralButtonScript.h"
#include "ui/hud/WidescreenPlayingCanvasScript.h"
#include "ui/menus/SettingsCanvasScript.h"

namespace game {

REGISTER_COMPONENT(PlayingCanvasScript);

namespace {

constexpr float kAlertFade = 0.5f;  ///< Seconds.

}  // namespace

void PlayingCanvasScript::Describe(Fields<PlayingCanvasScript>& fields) {
    using Self = PlayingCanvasScript;
    fields.Add("playButtonGO", &Self::playButtonGO)
        .Add("leftBoostGO", &Self::leftBoostGO)
        .Add("rightReverseGO", &Self::rightReverseGO)
        .Add("settingsButtonGO", &Self::settingsButtonGO)
        .Add("infoButtonGO", &Self::infoButtonGO)
        .Add("costText", &Self::costText)
        .Add("_alertText", &Self::_alertText)
        .Action("onClickPlay", &Self::onClickPlay)
        .Action("OnClickStop", &Self::OnClickStop)
        .Action("OnClickSettings", &Self::OnClickSettings)
        .Action("OnInfoDown", &Self::OnInfoDown)
        .Action("OnInfoUp", &Self::OnInfoUp);
}

Canvas* PlayingCanvasScript::GetCanvas() const {
    return Get<Canvas>();
}

// The stop button has to be found before OnStart, which hides it through SetAvailability; that
// method passes over a null object silently.
void PlayingCanvasScript::OnCreate() {
    _playButtonAnimator = playButtonGO->Get<Animator>();
    _playButtonEmphasisAnimator = playButtonGO->FindChild("Emphasiser")->Get<Animator>();
    stopButton = GetObject()->FindChild("StopButton");
}

void PlayingCanvasScript::OnStart() {
    // Boosters stay off until Play has been offered and withdrawn once, since WithdrawPlay does
    // nothing while the flag is still false.
    SetBoostersInteractivity(false);
    SetAvailability(UIElements::STOP, false);
}

void PlayingCanvasScript::OnUpdate() {
    const auto control = GameControl::Instance();
    if (!control) return;
    SetAvailability(UIElements::STOP, control->IsStopTotemActivated());
    const bool blocked = UIDisplayScript::IsInputBlocked();
    // Being unready, or in the level selection, withdraws Play at once. An offer waits until the
    // animator has reached "Disabled" and neither an input block nor an intro is in the way. A
    // block that begins later does not take back a Play button already on offer.
    if (!control->ReadyToMove() || Scenes::Active()->Name() == GeneralString::LevelSelection) {
        WithdrawPlay();
    } else if (_playButtonAnimator->IsInState("Disabled") && !blocked && !IntroManager::IsOngoing()) {
        OfferPlay();
    }

    if (Input::Pressed("Pause") && !blocked && !control->IsGameOvering && !control->IsWinning) {
        // Takes the press, so that code reading "Pause" later in the same frame does not act on it
        // as well.
        Input::Consume("Pause");
        OnClickSettings();
    }
}

void PlayingCanvasScript::OfferPlay() {
    // The flag lets the set-up run once for each offer, while the triggers below are set on each
    // call, which OnUpdate repeats for as long as the animator is in "Disabled".
    if (!std::exchange(isPlayButtonInteractable, true)) {
        SetBoostersInteractivity(false);
        SetAvailability(UIElements::PLAY, true);
    }
    // A button that a tutorial hid while on offer comes back in its first state, and needs the triggers again.
    if (!playButtonGO->IsActive()) return;
    _playButtonAnimator->SetTrigger("Normal");
    _playButtonEmphasisAnimator->SetTrigger("Emphasise");
}

void PlayingCanvasScript::WithdrawPlay() {
    // Runs once for each offer, although OnUpdate calls it in every frame in which the bees are
    // not ready.
    if (!std::exchange(isPlayButtonInteractable, false)) return;
    SetBoostersInteractivity(true);
    _playButtonAnimator->SetTrigger("Disabled");
    _playButtonEmphasisAnimator->SetTrigger("Disabled");
}

void PlayingCanvasScript::onClickPlay() {
    const auto control = GameControl::Instance();
    const bool ready = control && control->ReadyToMove();
    // Raised before the check, so subscribers also hear of presses that came too early, with
    // false. On a good press they run before the bees are set off.
    OnClickPlayButtonDel(ready);
    if (!ready) return;
    _playButtonAnimator->SetTrigger("Pressed");
    control->Play();
}

void PlayingCanvasScript::OnClickStop() {
    if (auto control = GameControl::Instance()) control->UseStopTotem();
}

void PlayingCanvasScript::OnInfoDown() {
    if (auto control = GameControl::Instance()) control->OnInfoDown();
}

void PlayingCanvasScript::OnInfoUp() {
    if (auto control = GameControl::Instance()) control->OnInfoUp();
}

void PlayingCanvasScript::OnClickSettings() {
    // Checked before OnPause, so that a blocked press does not pause a level without opening the
    // settings.
    if (UIDisplayScript::IsInputBlocked()) return;
    if (auto control = GameControl::Instance()) control->OnPause();
    if (UIDisplayScript::Instance()->IsWidescreen()) {
        OpenWidescreenSettings();
    } else {
        OpenMobileSettings();
    }
}

// Tests the block itself because it is public and can be reached without OnClickSettings.
void PlayingCanvasScript::OpenMobileSettings() {
    if (UIDisplayScript::IsInputBlocked()) return;
    PlayUiSound(SoundManager::SOUND_UI_NEXT2);
    UIDisplayScript::Instance()->Open<SettingsCanvasScript>(CanvasPrefabString::SETTINGSCANVAS);
}

void PlayingCanvasScript::OpenWidescreenSettings() {
    PlayUiSound(SoundManager::SOUND_UI_NEXT2);
    auto* drawer = UIDisplayScript::Instance()->Open<SettingsCanvasScript>(CanvasPrefabString::WIDESCREENSETTINGS);
    // Set before the prompts close: they share this display's object, so their fade takes the
    // whole display away.
    if (drawer) drawer->OpenPlayingCanvasOnClose = true;
    if (auto* prompts = Get<WidescreenPlayingCanvasScript>()) prompts->Close();
}

// The blanc bar and the score have no object here and are skipped quietly; other elements without
// a case are logged. An object that was never assigned is left out too.
void PlayingCanvasScript::SetAvailability(UIElements button, bool availability) {
    Object* control = nullptr;
    switch (button) {
        case UIElements::RIGHT: control = rightReverseGO; break;
        case UIElements::LEFT: control = leftBoostGO; break;
        case UIElements::SETTINGS: control = settingsButtonGO; break;
        case UIElements::INFO: control = infoButtonGO; break;
        case UIElements::STOP: control = stopButton; break;
        case UIElements::PLAY:
            Log::Info("Setting playing canvas play button to nothing");
            control = playButtonGO;
            break;
        case UIElements::BLANCBAR:
        case UIElements::SCORE: break;
        default: Log::Info("UI Element not implemented in set availability!");
    }
    if (control) control->SetActive(availability);
}

// The blanc bar answers with the Play button. Elements not listed, such as STOP, INFO, LEFT and
// RIGHT, give null, so callers must be ready for that.
Object* PlayingCanvasScript::GetUiElements(UIElements button) const {
    switch (button) {
        case UIElements::PLAY:
        case UIElements::BLANCBAR: return playButtonGO;
        case UIElements::COSTTEXT: return costText;
        case UIElements::SETTINGS: return settingsButtonGO;
        default: return nullptr;
    }
}

// Changes both boosters or neither. A call made while one of them is missing or inactive has no
// effect and is not repeated later.
void PlayingCanvasScript::SetBoostersInteractivity(bool availability) {
    if (!leftBoostGO || !rightReverseGO || !leftBoostGO->IsActive() || !rightReverseGO->IsActive()) return;
    leftBoostGO->Get<GeneralButtonScript>()->SetInteractive(availability);
    rightReverseGO->Get<GeneralButtonScript>()->SetInteractive(availability);
}

void PlayingCanvasScript::DisplayText(const std::string& text, int fontSize, float width) {
    // White also brings the alpha back to 1, which a timed warning has faded to 0.
    _alertText->SetColor(Color::White());
    _alertText->SetText(text);
    // A size of 0 is applied; only negative values keep the old one. The width works the same way
    // and leaves the height alone.
    if (fontSize >= 0) _alertText->Style.size = static_cast<float>(fontSize);
    if (width >= 0.f) _alertText->GetRect()->SetSize({width, _alertText->GetRect()->Size().y});
}

// The type of the second argument picks the overload: `DisplayText(text, 3.f)` fades after 3
// seconds, while `DisplayText(text, 3)` sets a font size of 3 and stays.
void PlayingCanvasScript::DisplayText(const std::string& text, float fadeOutDelay, int fontSize, float width,
                                      std::optional<qm_string> stringId) {
    // Finishes the fade of the previous warning, which would otherwise go on and hide the new one.
    Tweens::Complete(_alertText);
    auto* localiser = _alertText->Get<InitTMP>();
    localiser->text = stringId ? NameOf(*stringId) : "";
    localiser->InitText();
    // An int followed by a float selects the plain form, so this does not call itself. It comes
    // after InitText, so that `text` is written last.
    DisplayText(text, fontSize, width);
    // The fade adds half a second to the delay: with a delay of 2 the text is gone after 2.5
    // seconds.
    Tweens::Fade(_alertText, 0.f, kAlertFade).SetDelay(fadeOutDelay);
}

}  // namespace game
