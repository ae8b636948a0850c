/*
 * Walks the player through a level's accounts. ShowEndLevelScreen hides the buttons and the total,
 * resets the counters and starts Account, a routine that changes line texts while they are faded
 * out and waits for a tap between its steps. The running total is shared state: CountUpBy tweens
 * displayBlanc, and OnUpdate copies it into the last line. The buttons come back when the routine
 * has finished.
 */
#include "ui/overlays/EndLevelCanvasScript.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "ui/UiSound.h"
#include "ui/overlays/RestartWorldLevelScript.h"

namespace game {

REGISTER_COMPONENT(EndLevelCanvasScript);

namespace {

constexpr int kTotalLine = 3;
constexpr float kStep = 1.f;  ///< Seconds for each fade and count.

// This is polled once a frame inside the waiting loops, so a tap that begins and ends during one
// of the timed waits is not remembered.
bool Tapped() {
    return !Input::Touches().empty() || Input::Pressed("Enter");
}

}  // namespace

void EndLevelCanvasScript::Describe(Fields<EndLevelCanvasScript>& fields) {
    using Self = EndLevelCanvasScript;
    fields.Add("linesText", &Self::linesText)
        .Add("broField", &Self::broField)
        .Add("interestText", &Self::interestText)
        .Add("nextLvlButton", &Self::nextLvlButton)
        .Add("replayLvlButton", &Self::replayLvlButton)
        .Add("fadeInSpeed", &Self::fadeInSpeed)
        .Action("ShowEndLevelScreen",
                [](Self& screen) { screen.ShowEndLevelScreen(GameControl::Instance()->startingBlanc, 0, 0, 0); })
        .Action("OnNextLevelButtonPress", &Self::OnNextLevelButtonPress)
        .Action("RestartLevel", &Self::RestartLevel);
}

void EndLevelCanvasScript::OnCreate() {
    if (!Get<RestartWorldLevelScript>()) Log::Warning("ATTACH RESTART WORLD LEVEL SCRIPT");
}

void EndLevelCanvasScript::OnUpdate() {
    if (textChanging) linesText.at(kTotalLine)->SetText(std::to_string(displayBlanc));
}

void EndLevelCanvasScript::ShowEndLevelScreen(int startingValue, int broInterest, int, int) {
    SetAvailabilty(UIElements::NEXTLVL, false);
    SetAvailabilty(UIElements::REPLAYLVL, false);
    for (Object* hidden : {interestText.Get(), broField.Get(), linesText.at(kTotalLine)->GetObject()}) {
        if (hidden) hidden->SetActive(false);
    }
    Get<CanvasGroup>()->SetAlpha(0.f);
    Tweens::Fade(Get<CanvasGroup>(), 1.f, fadeInSpeed).SetEase(Ease::Linear).SetUnscaled();
    // Completing the zero-length fade at once makes the three lines visible before the routine
    // fills them. The total line is outside the range, since the end index is excluded.
    FadeLines(0, kTotalLine, 1.f, 0.f).Complete();

    textChanging = true;
    // The counters must be set before Account starts, because CountUpBy takes its target from
    // displayBlanc. Stopping earlier routines keeps two accounts from writing to the same lines.
    displayBlanc = displayStartingBlanc = startingValue;
    intPerbro = broInterest;
    StopAllRoutines();
    StartRoutine(Account());
}

Routine EndLevelCanvasScript::Account() {
    const Ref<GameControl> control = GameControl::Instance();
    const int gained = control->totalCollected - control->totalUsed;
    SetLine(0, "Blanc Collected", std::to_string(control->totalCollected));
    SetLine(1, "Blanc Used", fmt::format("-{}", control->totalUsed));
    SetLine(2, "", "");
    co_await Seconds(fadeInSpeed);
    while (!Tapped()) co_await NextFrame();

    linesText[kTotalLine]->GetObject()->SetActive(true);
    FadeLines(0, kTotalLine, 0.f, kStep);
    // The count runs on from the starting value: with 100 at the start, 80 collected and 30 used,
    // gained is 50 and the total climbs from 100 to 150.
    CountUpBy(gained);
    co_await Seconds(kStep);
    const int bonus = control->GetCurrentLevelBonus();
    SetLine(1, "Level Bonus", fmt::format("+{}", bonus));
    FadeLines(1, 2, 1.f, kStep);
    co_await Seconds(kStep);
    while (!Tapped()) co_await NextFrame();

    // The bonus is paid into the game's own balance here, after the tap. The collected and used
    // amounts change nothing but the display in this routine.
    control->blanc += static_cast<float>(bonus);
    FadeLines(1, 2, 0.f, kStep);
    CountUpBy(bonus);
    co_await Seconds(kStep);
    // The cast drops any fraction towards zero. A balance of 170 against a start of 100 gives
    // "+70"; a result of zero counts as a profit and reads "+0".
    const int profit = static_cast<int>(control->blanc - static_cast<float>(control->startingBlanc));
    SetLine(0, "Starting Blanc", std::to_string(displayStartingBlanc));
    SetLine(1, profit < 0 ? "Overall Loss" : "Overall Profit", fmt::format("{:+}", profit));
    FadeLines(0, 2, 1.f, kStep);
    co_await Seconds(kStep);
    SetAvailabilty(UIElements::REPLAYLVL, true);
    SetAvailabilty(UIElements::NEXTLVL, true);
}

void EndLevelCanvasScript::SetLine(int index, const std::string& label, const std::string& value) {
    linesText[index]->SetText(value);
    linesText[index]->GetObject()->Child(0)->Get<Text>()->SetText(label);
}

void EndLevelCanvasScript::CountUpBy(int amount) {
    // The target is fixed when the call is made, so an earlier count has to be finished first.
    // Account ensures this by waiting a step after each call.
    Tweens::To(this, displayBlanc, displayBlanc + amount, kStep).SetEase(Ease::Linear);
}

Sequence EndLevelCanvasScript::FadeLines(int n, int m, float endValue, float duration) {
    Sequence fades = Tweens::Sequence(this);
    for (int i = n; i < m; ++i)
        fades.Insert(0.f, Tweens::Fade(linesText.at(i)->Get<CanvasGroup>(), endValue, duration));
    return fades;
}

void EndLevelCanvasScript::SetAvailabilty(UIElements button, bool availability) {
    (button == UIElements::NEXTLVL ? nextLvlButton : replayLvlButton)->GetObject()->SetActive(availability);
}

void EndLevelCanvasScript::OnNextLevelButtonPress() {
    // Switching the button off first keeps a second press from repeating the action.
    nextLvlButton->Interactable = false;
    PlayUiSound(SoundManager::SOUND_UI_NEXT1);
}

void EndLevelCanvasScript::RestartLevel() {
    replayLvlButton->Interactable = false;
    RestartWorldLevelScript::RestartLevel();
}

}  // namespace game
