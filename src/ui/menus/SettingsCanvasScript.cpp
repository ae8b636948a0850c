/*
 * Drives the settings screen, either as a drawer that slides in over a paused game or, without
 * isInDrawer, in place. For a drawer, OnStart pauses the game, makes tweens unscaled by default
 * and slides the panel in; ResumeCallback, the exit prompt's callback and the two level exits
 * restore the tween default in their own ways. Inner boxes and separate pages take the panel's
 * place after SlideOut. The flags clickedResume and clickedCredits hold off repeated clicks while
 * the fades run.
 */
#include "ui/menus/SettingsCanvasScript.h"

#include "core/config/StagesManager.h"
#include "core/constants/GeneralString.h"
#include "core/constants/SortingLayers.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "level/control/GameControl.h"
#include "level/flow/RestartLevelSelection.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/circles/CircleSwipeController.h"
#include "levelselect/map/ClickLevelSelect.h"
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"
#include "levelselect/overlays/WidescreenMainMenuPromptCanvas.h"
#include "levelselect/scrolling/MenuLevelSelectController.h"
#include "levelselect/stories/StorySelectCanvasScript.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "platform/services/GamesService.h"
#include "services/achievements/SocialManager.h"
#include "services/rating/RateMeManager.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/menus/BackAction.h"
#include "ui/menus/ExitMenuCanvas.h"
#include "ui/overlays/RestartWorldLevelScript.h"

namespace game {

REGISTER_COMPONENT(SettingsCanvasScript);

namespace {

constexpr int kSortingOrder = 100;
// Seconds.
constexpr float kFade = 0.5f, kSlide = 0.5f, kFadeToCredits = 1.5f, kCreditsFadeIn = 0.7f;

void Hide(Object* box) {
    if (box) box->SetActive(false);
}

// A missing group gives an empty tween. A fade still running is completed before alpha goes to 0,
// so that it cannot work against the new one, and unscaled time lets the fade run while the game
// is paused.
Tween FadeIn(CanvasGroup* group) {
    if (!group) return {};
    Tweens::Complete(group);
    group->SetAlpha(0.f);
    return Tweens::Fade(group, 1.f, kFade).SetEase(Ease::OutQuad).SetUnscaled();
}

void ShowBox(Object* box) {
    if (!box) return;
    box->SetActive(true);
    FadeIn(box->Get<CanvasGroup>());
    if (auto* first = box->GetInChildren<Button>(); first && GeneralTools::IsWidescreen()) first->Select();
}

void OpenAddress(std::string_view setting) {
    platform::Links::Open(platform::Settings::Get(setting));
}

// What follows is free of the drawer, because after the exit prompt it runs when the drawer has gone.

void HandControlBack(const Event<>& onClose, bool openPlayingCanvas) {
    onClose();
    ClickLevelSelect::SetEnteringLevelMenu(false);
    // While story selection is up, the level select controller is not switched on here.
    if (!StorySelectCanvasScript::Instance()) MenuLevelSelectController::Enable(true);
    if (openPlayingCanvas) UIDisplayScript::Instance()->OpenPlayingCanvas();
}

// Restores the tween default that OnStart changed, even when there is no GameControl to resume.
void ResumeGame() {
    Tweens::SetUnscaledByDefault(false);
    if (auto control = GameControl::Instance()) control->OnResume();
}

void ShowMenuPrompt() {
    if (auto prompts = WidescreenMainMenuPromptCanvas::Instance()) prompts->Show();
}

}  // namespace

void SettingsCanvasScript::Describe(Fields<SettingsCanvasScript>& fields) {
    using Self = SettingsCanvasScript;
    fields.Add("isInDrawer", &Self::isInDrawer)
        .Add("bgPanel", &Self::bgPanel)
        .Action("OnClickResume", &Self::OnClickResume)
        .Action("RestartLevel", &Self::RestartLevel)
        .Action("onExitToMainMenu", &Self::onExitToMainMenu)
        .Action("OnClickStory", &Self::OnClickStory)
        .Action("OnClickCredits", &Self::OnClickCredits)
        .Action("OnClickExitButton", &Self::OnClickExitButton)
        .Action("OpenExitMenu", &Self::OpenExitMenu)
        .Action("OnClickQuit", &Self::OnClickQuit)
        .Action("OnClickUnlockAllLevels", &Self::OnClickUnlockAllLevels)
        .Action("OnClickLanguageButton", &Self::OnClickLanguageButton)
        .Action("OnClickSettingsButton", &Self::OnClickSettingsButton)
        .Action("OnClickBrightvaleSettingsButton", &Self::OnClickBrightvaleSettingsButton)
        .Action("OpenBrightvaleSettings", &Self::OpenBrightvaleSettings)
        .Action("CloseBrightvaleSettings", &Self::CloseBrightvaleSettings)
        .Action("OnClickInfo", &Self::OnClickInfo)
        .Action("OpenInfo", &Self::OpenInfo)
        .Action("CloseInfo", &Self::CloseInfo)
        .Action("OnClickEraseData", &Self::OnClickEraseData)
        .Action("OnClickEraseYes", &Self::OnClickEraseYes)
        .Action("OnClickEraseNo", &Self::OnClickEraseNo)
        .Action("OnClickAchievements", &Self::OnClickAchievements)
        .Action("OnClickWebsite", &Self::OnClickWebsite)
        .Action("OpenTerms", &Self::OpenTerms)
        .Action("OpenPrivacyPolicy", &Self::OpenPrivacyPolicy)
        .Action("RateMe", &Self::RateMe);
}

void SettingsCanvasScript::OnCreate() {
    if (auto* canvas = Get<Canvas>()) {
        canvas->SetSortingLayer(SortingLayers::UI);
        canvas->SetSortingOrder(kSortingOrder);
    }
    TakeMainCamera();
    _canvasGroup = GetObject()->GetOrAdd<CanvasGroup>();

    const Object& root = *GetObject();
    // A bgPanel set through the fields wins over one found by name. The boxes and buttons looked
    // up below may be absent, as their users test for null. A drawer with a panel also needs
    // StartPos, whose position SlideIn and SlideOut read.
    if (Object* panel = root.FindChild("BgPanel"); panel && !bgPanel) bgPanel = RectTransform::Of(panel);
    if (Object* start = root.FindChild("StartPos")) startPos = RectTransform::Of(start);
    settingsPopUpBox = root.FindChild("PopUpBox");
    infoBox = root.FindChild("InfoBox");
    brightvaleSettingsBox = root.FindChild("SettingsBox");
    _achievementsButton = root.FindBelow("AchievementsButton");
    _eraseDataButton = root.FindBelow("EraseData_Button");

    if (GeneralTools::IsWidescreen() || !platform::Device::IsPhone()) ChooseStoryButton();
    const bool signedIn = SocialManager::Instance() && SocialManager::Instance()->IsAuthed();
    // Hidden unless the player is signed in by now; ActivateAchievementsButton can bring it back
    // later.
    if (!signedIn) Hide(_achievementsButton);
}

// Shows exactly one of the two buttons: the back button while story selection is active, otherwise
// the other. Unless both exist, neither is touched.
void SettingsCanvasScript::ChooseStoryButton() const {
    Object* back = GetObject()->FindBelow("StoryBackButton");
    Object* forth = GetObject()->FindBelow("StoryButton");
    if (!back || !forth) return;
    const bool inStories = UIDisplayScript::Instance()->FindActiveCanvas(CanvasPrefabString::STORYSELECTCANVAS);
    back->SetActive(inStories);
    forth->SetActive(!inStories);
}

void SettingsCanvasScript::OnStart() {
    // Outside a drawer nothing is paused, faded or slid in.
    if (!isInDrawer) return;
    if (auto control = GameControl::Instance()) control->OnPause();
    Tweens::SetUnscaledByDefault(true);
    FadeIn(_canvasGroup).SetEase(Ease::Linear);
    // The exchange switches swiping off and tells whether it was on. Only a controller that this
    // drawer switched off is switched on again at closing; one that was already off stays off.
    if (CircleSwipeController* circles = CircleSwipeController::Instance();
        circles && std::exchange(circles->IsEnabled, false)) {
        OnCloseSettings.Subscribe(circles, [circles] { circles->IsEnabled = true; });
    }
    SlideIn();
}

void SettingsCanvasScript::OnUpdate() {
    if (!isInDrawer || UIDisplayScript::IsInputBlocked(this)) return;
    // While the erase question is open, back answers no, but the Pause input still leaves the
    // whole drawer.
    const bool declinesErasing = settingsPopUpBox && settingsPopUpBox->IsActive() && !Input::Pressed("Pause");
    if (TakeBackAction()) declinesErasing ? OnClickEraseNo() : OnClickResume(true);
}

void SettingsCanvasScript::SlideIn() {
    if (!isInDrawer || !bgPanel) return;
    // Ends a slide under way first, since a SlideOut left running would pull the panel away again
    // and hide it.
    Tweens::Kill(bgPanel);
    _canvasGroup->Interactable = true;
    bgPanel->GetObject()->SetActive(true);
    // The panel starts at StartPos and only its x moves, to 0, so it comes to rest at the height
    // of StartPos.
    bgPanel->SetAnchoredPosition(startPos->AnchoredPosition());
    bgPanel->MoveXTo(0.f, kSlide).SetUnscaled();
}

void SettingsCanvasScript::SlideOut() {
    if (!isInDrawer || !bgPanel) return;
    Tweens::Kill(bgPanel);
    // The panel is hidden only when the slide has ended. The callback holds the panel itself, not
    // this screen.
    bgPanel->MoveXTo(startPos->AnchoredPosition().x, kSlide).SetUnscaled().OnComplete([panel = bgPanel] {
        Hide(panel->GetObject());
    });
}

// In a drawer, the game resumes through ResumeCallback once the fade of 0.5 seconds is over, and
// the flag swallows further clicks until then. Elsewhere there is no fade to wait for, so the flag
// is released and the game resumes at once. Passing false for closeDrawer lets the panel fade
// where it stands.
void SettingsCanvasScript::OnClickResume(bool closeDrawer) {
    if (std::exchange(clickedResume, true)) return;
    PlayUiSound(SoundManager::SOUND_UI_NEXT1);
    CloseInfo();
    CloseBrightvaleSettings();
    if (isInDrawer) {
        // Finishes the fade-in from OnStart, so that a quick click does not leave two fades
        // working on the same alpha.
        Tweens::Complete(_canvasGroup);
        _canvasGroup->Interactable = false;
        if (closeDrawer) SlideOut();
        Tweens::Fade(_canvasGroup, 0.f, kFade).SetEase(Ease::Linear).SetUnscaled().OnComplete([this] {
            ResumeCallback();
        });
    } else {
        clickedResume = false;
        ResumeGame();
    }
    ShowMenuPrompt();
}

void SettingsCanvasScript::ResumeCallback() {
    // Listeners hear of the closing and the controls come back before this screen closes; the game
    // itself resumes last.
    HandControlBack(OnCloseSettings, OpenPlayingCanvasOnClose);
    CloseSelf();
    ResumeGame();
    clickedResume = false;
}

void SettingsCanvasScript::RestartLevel() {
    if (!Get<RestartWorldLevelScript>()) return;
    PlayUiSound(SoundManager::SOUND_UI_NEXT1);
    // The fade is made while tweens are still unscaled, as the game stays paused until it ends.
    ScreenFade::Instance()->FadeToColour(Color::White(), &RestartWorldLevelScript::RestartLevel, kFade, true);
    // This way out does not pass through ResumeGame, so the tween default is restored here.
    Tweens::SetUnscaledByDefault(false);
    CloseSelf();
}

void SettingsCanvasScript::onExitToMainMenu() {
    if (!Get<RestartWorldLevelScript>()) return;
    RestartWorldLevelScript::onExitToMainMenu();
    Tweens::SetUnscaledByDefault(false);
    CloseSelf();
}

void SettingsCanvasScript::OnClickStory() {
    // Only starts the closing: in a drawer the fade is still running when the story selection is
    // called below.
    OnClickResume(true);
    if (auto stories = StorySelectCanvasScript::Instance()) {
        stories->ReturnToChapterSelect();
    } else if (auto* map = UIDisplayScript::Instance()->GetLevelSelectScript()) {
        map->EnterStorySelection(/*immediate=*/false, 0);
    }
}

void SettingsCanvasScript::OnClickCredits() {
    if (!infoBox || std::exchange(clickedCredits, true)) return;
    OnClickResume(false);
    PlayUiSound(SoundManager::SOUND_UI_NEXT2);
    // The screen takes 1.5 seconds to turn black, while the drawer closes after its own fade of
    // 0.5. The callback therefore keeps a Ref and tests it before clearing the flag. Credits open
    // under the black, and another click counts only after the 0.7 seconds of clearing.
    const auto showCredits = [self = Ref(this)] {
        UIDisplayScript::Instance()->Open(CanvasPrefabString::CREDITSCANVAS);
        const auto allowAgain = [self] {
            if (self) self->clickedCredits = false;
        };
        ScreenFade::Instance()->FadeToClear(allowAgain, kCreditsFadeIn, true);
    };
    ScreenFade::Instance()->FadeToBlack(showCredits, kFadeToCredits, true);
}

void SettingsCanvasScript::OpenExitMenu() {
    auto* prompt = UIDisplayScript::Instance()->Open<ExitMenuCanvas>(CanvasPrefabString::EXITMENUCANVAS);
    // If the prompt does not open, the drawer stays as it is and the game remains paused.
    if (!prompt) return;
    // The prompt outlasts the drawer, which closes just below. The callback therefore takes copies
    // of the close event and the flag rather than this, and is subscribed without an owner.
    // Choosing to stay then hands control back and resumes the game, as ResumeCallback does for a
    // normal closing.
    prompt->OnDismissed.Subscribe({}, [onClose = OnCloseSettings, openPlayingCanvas = OpenPlayingCanvasOnClose] {
        HandControlBack(onClose, openPlayingCanvas);
        ResumeGame();
        ShowMenuPrompt();
    });
    CloseSelf();
}

void SettingsCanvasScript::OnClickQuit() {
    World::RequestQuit();
}

void SettingsCanvasScript::OnClickUnlockAllLevels() {
    if (const auto stages = StagesManager::Instance()) {
        SaveManager::SetCurrentStage(static_cast<int>(stages->masterStageList.size()));
    }
    // The upper bound is included, so the loop goes one world past the chapter count: with 5
    // chapters it covers worlds 1 to 6.
    for (int world = 1; world <= Constants::CHAPTER_COUNT + 1; ++world)
        SaveManager::SetUnlockedSecretLevelOfWorld(world);
    // Puts the tween default back before the next scene is loaded.
    ResumeGame();
    Scenes::Load(GeneralString::InitialLoadingScene);
}

// Only the panel leaves; the drawer is neither closed nor resumed here. The page fades in if it
// could be opened.
void SettingsCanvasScript::OpenPage(std::string_view key) {
    PlayUiSound(SoundManager::SOUND_UI_NEXT2);
    SlideOut();
    if (const CanvasBase* page = UIDisplayScript::Instance()->Open(key)) FadeIn(page->Get<CanvasGroup>());
}

void SettingsCanvasScript::OnClickLanguageButton() {
    OpenPage(CanvasPrefabString::LANGUAGECANVAS);
}

void SettingsCanvasScript::OnClickSettingsButton() {
    OpenPage(CanvasPrefabString::PCSETTINGSCANVAS);
}

// Adds the sound and the panel's slide to OpenBrightvaleSettings, which by itself just shows the
// box.
void SettingsCanvasScript::OnClickBrightvaleSettingsButton() {
    PlayUiSound(SoundManager::SOUND_UI_NEXT2);
    SlideOut();
    OpenBrightvaleSettings();
}

void SettingsCanvasScript::OpenBrightvaleSettings() {
    ShowBox(brightvaleSettingsBox);
}

void SettingsCanvasScript::CloseBrightvaleSettings() {
    Hide(brightvaleSettingsBox);
}

void SettingsCanvasScript::OnClickInfo() {
    PlayUiSound(SoundManager::SOUND_UI_NEXT2);
    SlideOut();
    OpenInfo();
}

void SettingsCanvasScript::OpenInfo() {
    ShowBox(infoBox);
}

void SettingsCanvasScript::CloseInfo() {
    Hide(infoBox);
}

void SettingsCanvasScript::OnClickEraseData() {
    SlideOut();
    // Outside a drawer OnStart has held nothing back, so the level selection on the same object is
    // disabled here before the question appears.
    if (auto* map = Get<WalkingLevelSelectCanvasScript>(); map && !isInDrawer) map->DisableLevelSelectController();
    PlayUiSound(SoundManager::SOUND_UI_NEXT2);
    ShowBox(settingsPopUpBox);
}

void SettingsCanvasScript::OnClickEraseYes() {
    PlayUiSound(SoundManager::SOUND_UI_NEXT1);
    SaveManager::EraseData();
    // Set after the erasing, which could otherwise wipe the new value.
    SaveManager::SetCurrentStage(1);
    Hide(settingsPopUpBox);
    _canvasGroup->Interactable = false;
    if (auto* restart = Get<RestartLevelSelection>()) restart->Restart();
    ResumeGame();
}

void SettingsCanvasScript::OnClickEraseNo() {
    PlayUiSound(SoundManager::SOUND_UI_BACK2);
    Hide(settingsPopUpBox);
    // Brings the drawer's panel back before the erase button is selected again; outside a drawer
    // SlideIn does nothing.
    SlideIn();
    if (_eraseDataButton) EventSystem::SetSelected(_eraseDataButton);
}

void SettingsCanvasScript::OnClickAchievements() {
    platform::GamesService::Current().ShowAchievementsUI();
}

// Counterpart to the hiding in OnCreate. The button returns only if the template has one and the
// level selection scene is found.
void SettingsCanvasScript::ActivateAchievementsButton() {
    if (_achievementsButton && Scenes::Find(GeneralString::LevelSelection)) _achievementsButton->SetActive(true);
}

void SettingsCanvasScript::OnClickWebsite() {
    OpenAddress("websiteUrl");
}

void SettingsCanvasScript::OpenTerms() {
    Log::Info("Terms & Conditions");
    OpenAddress("termsUrl");
}

void SettingsCanvasScript::OpenPrivacyPolicy() {
    Log::Info("Privacy Policy");
    OpenAddress("privacyUrl");
}

void SettingsCanvasScript::RateMe() {
    if (RateMeManager::Instance) RateMeManager::Instance->ShowPopup();
}

}  // namespace game
