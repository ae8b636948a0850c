/*
 * Runs the overlay between two levels of a stage. StartCanvas plays one sequence that colours the
 * background, drops the total into place while its number counts up, and ends by showing the tap
 * prompt. Tap then decides by state: while the sequence is active it may skip the show, and
 * afterwards the first tap ends the overlay. The transition and the end callback come from
 * outside, and a show without a transition cannot be skipped.
 */
#include "ui/overlays/MidLevelCanvasScript.h"

#include "core/tween/DelayedCalls.h"
#include "core/tween/TweenManager.h"
#include "core/tween/TweenUtilities.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Screen.h"
#include "level/flow/Transition.h"

namespace game {

REGISTER_COMPONENT(MidLevelCanvasScript);

namespace {

constexpr Color kGreen = Color::FromBytes(137, 171, 93);
constexpr float kPauseAfterSkip = 0.1f;  ///< Seconds.

}  // namespace

void MidLevelCanvasScript::Describe(Fields<MidLevelCanvasScript>& fields) {
    using Self = MidLevelCanvasScript;
    fields.Add("_totalBlancText", &Self::_totalBlancText)
        .Add("_tapText", &Self::_tapText)
        .Add("_tapFocus", &Self::_tapFocus)
        .Add("_resetLevelText", &Self::_resetLevelText)
        .Add("_background", &Self::_background)
        .Add("_resetLevelButton", &Self::_resetLevelButton)
        .Action("StartCanvas", &Self::StartCanvas)
        .Action("Tap", &Self::Tap);
}

void MidLevelCanvasScript::OnCreate() {
    TakeMainCamera();
    HideAll();
}

// The total is left out here; StartCanvas hides it by moving it off the screen.
void MidLevelCanvasScript::HideAll() {
    _background->SetAlpha(0.f);
    _tapText->SetAlpha(0.f);
    _tapFocus->SetAlpha(0.f);
    _resetLevelButton->SetAlpha(0.f);
    _resetLevelText->SetAlpha(0.f);
}

void MidLevelCanvasScript::SetBackgroundColour(Color newColour, float duration) {
    // A duration of zero or less sets the colour at once, without a tween.
    if (duration <= 0.f) return _background->SetColor(newColour);
    Tweens::Tint(_background, newColour, duration);
}

void MidLevelCanvasScript::StartCanvas(int totalBlanc) {
    HideAll();
    // This comes after HideAll because it replaces the zero alpha set there, so the show opens on
    // black.
    _background->SetColor(Color::Black());
    Log::Info("Canvas: {}, {}", Screen::Height(), Get<Canvas>()->ScaleFactor());

    RectTransform* total = _totalBlancText->GetRect();
    // The resting place is read before the text is moved, as it is the target of the tween below.
    // On a screen 1000 high the text starts 3000 units above it.
    const Vec2 designed = total->AnchoredPosition();
    total->SetAnchoredPosition(designed + Vec2(0.f, 3.f * static_cast<float>(Screen::Height())));

    // The number stops counting at 2.5 seconds and the text lands at 4, just as the prompt begins
    // to fade in. The callback is appended, so taps can go on from 4.2 seconds.
    _showSequence = Tweens::Sequence(this)
                        .Insert(1.5f, Tweens::Tint(_background, kGreen, 1.f))
                        .Insert(0.5f, Tweens::Fade(_resetLevelText, 1.f, 1.f))
                        .Insert(0.5f, Tweens::Fade(_resetLevelButton, 1.f, 1.f))
                        .Insert(0.5f, total->MoveTo(designed, 3.5f))
                        .Insert(0.5f, TweenUtilities::TweenNumberText(_totalBlancText, totalBlanc, 2.f))
                        .Insert(4.f, Tweens::Fade(_tapText, 1.f, 0.2f))
                        .Insert(4.f, Tweens::Fade(_tapFocus, 1.f, 0.2f))
                        .AppendCallback([this] { _skipTapped = true; });
}

// A tap on one of the two buttons reaches us through that button instead.
void MidLevelCanvasScript::OnUpdate() {
    if (Input::MousePressed() && !EventSystem::IsPointerOverWidget()) Tap();
}

void MidLevelCanvasScript::Tap() {
    if (_showSequence.IsActive()) {
        // A tap before the transition has started is ignored. This check also guards SkipShow,
        // which uses _activeTransition without testing it.
        const bool panning =
            _activeTransition && _activeTransition->CurrentState != Transition::TransitionState::NotStarted;
        if (panning) SkipShow();
    } else if (_skipTapped && !std::exchange(_proceedTapped, true)) {
        Log::Info("[MLC] Ending Midlevelcanvas");
        EndCanvas();
    }
}

void MidLevelCanvasScript::SkipShow() {
    Log::Info("[MLC] Completing sequence");
    _showSequence.Complete();
    TweenManager::GetTween("EndLevelBeeMovement").Complete();
    _activeTransition->EndTransition();
    // The flag is raised after a short delay, so a quick second tap right after the skip does not
    // close the overlay before the final total has been seen.
    TweenUtilities::RunAfterDelay(
        this, [this] { _skipTapped = true; }, kPauseAfterSkip);
}

void MidLevelCanvasScript::EndCanvas(float duration) {
    if (_endAction) _endAction();
    auto* everything = Get<CanvasGroup>();
    // The overlay stops taking presses as soon as it starts to fade, although it closes only when
    // the fade is complete.
    everything->Interactable = everything->BlocksRaycasts = false;
    Tweens::Fade(everything, 0.f, duration).OnComplete([this] { CloseSelf(); });
}

}  // namespace game
