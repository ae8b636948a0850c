/*
 * Stops a picture story under a dimmed screen and offers ways to go on or leave. StartCanvas opens
 * the menu or begins the existing one again; BeginCanvas sets up the buttons, stops time and
 * unlocks the ways out after half a second. While _active is set, OnUpdate turns input into moves
 * of the highlight and clicks. ResumeStory starts time again in the same scene, while the ways to
 * another story or the map go through LeaveFor. Since time stands still meanwhile, the menu's
 * tweens, timer and key repeat use unscaled time.
 */
#include "story/scenes/EndStoryCanvasScript.h"

#include "core/config/ConfigTools.h"
#include "core/constants/GeneralString.h"
#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/strings/InitTMP.h"
#include "core/strings/qm_string.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "level/flow/ScreenFade.h"
#include "services/analytics/AnalyticsUtilities.h"
#include "story/scenes/StoryTools.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr float kDimAlpha = 0.7f;
constexpr float kPulseScale = 1.1f;
constexpr float kStickThreshold = 0.5f;

// Seconds, all unscaled.
constexpr float kDimDuration = 0.5f;
constexpr float kFadeInDuration = 1.f;
constexpr float kFadeOutDuration = 0.5f;
constexpr float kUnlockDelay = 0.5f;
constexpr float kPulseDuration = 0.7f;

std::string NextStory() {
    return ConfigTools::GetLevelList().GetNextStoryNameByName(Scenes::Active()->Name());
}

void LeaveFor(std::string scene, std::function<void()> prepare) {
    // Set before the fade begins, so that ResumeStory does nothing while the story is being left.
    StoryTools::Instance()->HasStoryEnded = true;
    StoryTools::FadeOutStory(Color::White(), [scene = std::move(scene), prepare = std::move(prepare)] {
        // Undoes the zero scale that BeginCanvas set.
        Time::SetScale(1.f);
        SoundManager::Instance()->DeInitStage();
        // Comes before the load, so that what it saves is in place for the new scene.
        prepare();
        Scenes::Load(scene);
    });
}

}  // namespace

REGISTER_COMPONENT(EndStoryCanvasScript);

void EndStoryCanvasScript::Describe(Fields<EndStoryCanvasScript>& fields) {
    fields.Add("_nextStoryButton", &EndStoryCanvasScript::_nextStoryButton)
        .Add("_backToHomeButton", &EndStoryCanvasScript::_backToHomeButton)
        .Add("_resumeButton", &EndStoryCanvasScript::_resumeButton)
        .Add("_buttonHolder", &EndStoryCanvasScript::_buttonHolder)
        .Add("_nextLabel", &EndStoryCanvasScript::_nextLabel)
        .Add("_promptHolder", &EndStoryCanvasScript::_promptHolder)
        .Add("_resumeKeyImage", &EndStoryCanvasScript::_resumeKeyImage)
        .Add("_keyboardPauseSprite", &EndStoryCanvasScript::_keyboardPauseSprite)
        .Add("_controllerPauseSprite", &EndStoryCanvasScript::_controllerPauseSprite)
        .Action("ResumeStory", &EndStoryCanvasScript::ResumeStory)
        .Action("ClickedNextButton", &EndStoryCanvasScript::ClickedNextButton)
        .Action("ReturnToHome", &EndStoryCanvasScript::ReturnToHome);
}

void EndStoryCanvasScript::StartCanvas(bool viewingStoryFromMenu, bool storyEnded) {
    auto* existing = World::Find<EndStoryCanvasScript>();
    auto* menu = existing ? existing
                          : UIDisplayScript::Instance()->Open<EndStoryCanvasScript>(CanvasPrefabString::ENDSTORYCANVAS);
    if (!menu) return;
    menu->IsViewingFromMenu = viewingStoryFromMenu;
    menu->HasStoryEnded = storyEnded;
    // A newly opened menu is begun by its own OnStart, so only one that was already there is begun
    // here. The two flags come first because BeginCanvas reads them.
    if (existing) menu->BeginCanvas();
}

void EndStoryCanvasScript::BeginCanvas() {
    _active = _skipThisFrame = true;
    ScreenFade::Instance()->FadeToColour(Color::Black().WithAlpha(kDimAlpha), {}, kDimDuration).SetUnscaled();
    Get<Canvas>()->SetEnabled(true);
    auto* group = Get<CanvasGroup>();
    Tweens::Kill(group);
    group->SetAlpha(0.f);
    Tweens::Fade(group, 1.f, kFadeInDuration).SetUnscaled();

    _nextStoryButton->Interactable = _backToHomeButton->Interactable = false;
    // Resume works at once, unlike the other two, which wait for the unlocking below.
    _resumeButton->Interactable = !HasStoryEnded;
    // The whole slot is switched, not just the button in it, so its mark goes with it.
    _buttonHolder->Child(SlotOf(_backToHomeButton))->SetActive(IsViewingFromMenu);
    _nextLabel->text = NameOf(IsViewingFromMenu ? qm_string::Next : qm_string::SkipStory);
    _nextLabel->InitText();
    SetHighlightedButton(IsViewingFromMenu ? 0 : SlotOf(_nextStoryButton));
    _promptHolder->SetActive(GeneralTools::IsWidescreen() && !HasStoryEnded);
    ShowPromptFor(SaveManager::GetButtonPromptsType());

    SoundManager::Instance()->FadeInLowpass();
    Time::SetScale(0.f);
    const auto unlock = [this] {
        _backToHomeButton->Interactable = true;
        CheckNextButton();
    };
    // In scaled time this delay would never run out, as the scale has just been set to zero.
    _unlocking = TweenUtilities::RunAfterDelay(this, unlock, kUnlockDelay, /*realTime=*/true);
}

void EndStoryCanvasScript::CheckNextButton() {
    const std::string next = NextStory();
    // Outside the menu's viewing mode the button skips the story and needs no next one. The test
    // for an empty name comes first, so HasStoryPlayed is not asked about a story that does not
    // exist.
    _nextStoryButton->Interactable = !IsViewingFromMenu || (!next.empty() && SaveManager::HasStoryPlayed(next));
    // Moves the highlight off the disabled button, which Enter would otherwise click.
    if (!_nextStoryButton->Interactable) SetHighlightedButton(0);
}

Button* EndStoryCanvasScript::ButtonIn(int slot) const {
    return _buttonHolder->Child(slot)->GetInChildren<Button>(Search::IncludeInactive);
}

int EndStoryCanvasScript::SlotOf(const Button* button) {
    // A button sits directly under its slot, so the slot's number is the parent's place among its
    // siblings. An extra level between them would break this.
    return button->GetObject()->Parent()->SiblingIndex();
}

void EndStoryCanvasScript::SetHighlightedButton(int slot) {
    if (slot < 0 || slot >= _buttonHolder->ChildCount()) return;
    // The selection is recorded even when no mark is shown on a touch screen, so Enter and the
    // next step still have a starting point.
    _currentlySelectedItem = slot;
    const bool shown = GeneralTools::IsWidescreen() || Input::LastDevice() != InputDevice::Touch;
    for (Object* other : _buttonHolder->Children()) {
        Transform* transform = other->GetTransform();
        const bool lit = shown && other->SiblingIndex() == slot;
        // Killing the endless pulse can leave the slot at any size between 1 and 1.1, so the scale
        // is set back before a new pulse starts from it.
        Tweens::Kill(transform);
        transform->SetLocalScale(Vec3(1.f));
        other->FindChild("Mark")->SetActive(lit);
        if (lit) Tweens::Scale(transform, kPulseScale, kPulseDuration).SetLoops(kForever, LoopType::Yoyo).SetUnscaled();
    }
}

void EndStoryCanvasScript::OnUpdate() {
    // The skip flag is used up only while the menu is active, and costs it one frame of input.
    if (!_active || std::exchange(_skipThisFrame, false)) return;
    MoveSelection();
    if (Input::Pressed("Pause")) {
        ResumeStory();
    } else if (Input::Pressed("Enter")) {
        ButtonIn(_currentlySelectedItem)->Click();
    } else {
        GeneralTools::HandleControllerPress(_promptsType, [this](auto type) { ShowPromptFor(type); });
    }
}

void EndStoryCanvasScript::MoveSelection() {
    const float lean = Input::Axis("Horizontal");
    const int step =
        (lean > kStickThreshold || Input::Held("Right")) - (lean < -kStickThreshold || Input::Held("Left"));
    if (step == 0 || Time::UnscaledNow() - _lastPressTime < NavigationInterval) return;

    // Past a button that is out of use, such as Resume once the story has ended.
    const int count = _buttonHolder->ChildCount();
    for (int distance = 1; distance < count; ++distance) {
        // Adding count keeps the sum from going negative, where % would give a negative slot. With
        // three slots, a step left from slot 0 gives (0 - 1 + 3) % 3 = 2.
        const int slot = (_currentlySelectedItem + step * distance + count) % count;
        if (!ButtonIn(slot)->IsInteractable()) continue;
        // Noted only when the highlight moves, so a direction held down repeats every 0.35
        // seconds, while a search that finds no usable button starts no wait.
        _lastPressTime = Time::UnscaledNow();
        return SetHighlightedButton(slot);
    }
}

void EndStoryCanvasScript::ShowPromptFor(Constants::PromptsTypes type) {
    _promptsType = type;
    _resumeKeyImage->SetSprite(type == Constants::PromptsTypes::KEYBOARD ? _keyboardPauseSprite
                                                                         : _controllerPauseSprite);
}

void EndStoryCanvasScript::CloseCanvas(std::function<void()> callback) {
    // Locks the two ways out, so that neither can be pressed again during the fade.
    _nextStoryButton->Interactable = _backToHomeButton->Interactable = false;
    Tweens::Kill(Get<CanvasGroup>());
    Tweens::Fade(Get<CanvasGroup>(), 0.f, kFadeOutDuration).SetUnscaled().OnComplete(std::move(callback));
}

void EndStoryCanvasScript::ResumeStory() {
    if (!_active || StoryTools::Instance()->HasStoryEnded) return;
    _active = false;
    // Without this, resuming within the first half second would let the timer enable the buttons
    // of a menu that is already hidden.
    _unlocking.Stop();
    Time::SetScale(1.f);
    SoundManager::Instance()->FadeOutLowpass();
    ScreenFade::Instance()->FadeToClear({}, kDimDuration, true, true).SetUnscaled();
    Get<Canvas>()->SetEnabled(false);
}

void EndStoryCanvasScript::ClickedNextButton() {
    CloseCanvas();
    if (IsViewingFromMenu) return PlayNextStory();
    StoryTools::Instance()->PerformEndStory(false);
    AnalyticsUtilities::CreateAnalyticsEvent(Scenes::Active()->Name() + " Skipped");
}

void EndStoryCanvasScript::PlayNextStory() {
    // Without a next story nothing is loaded; CheckNextButton keeps the button disabled in that
    // case.
    if (std::string next = NextStory(); !next.empty()) {
        LeaveFor(std::move(next), SaveManager::SetViewingStoryWithoutLevel);
    }
}

void EndStoryCanvasScript::ReturnToHome() {
    CloseCanvas();
    // Looked up while this story is still the active scene; the callback runs later and carries
    // only the number.
    const int position = ConfigTools::GetLevelList().GetStoryIdByName(Scenes::Active()->Name());
    LeaveFor(GeneralString::LevelSelection, [position] { SaveManager::SetGotoStorySelection(position); });
}

}  // namespace game
