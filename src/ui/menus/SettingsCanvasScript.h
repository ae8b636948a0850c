/// The drawer that slides in as a level's pause menu and as the map's settings menu.
#pragma once

#include "ui/canvas/CanvasBase.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

/// While it is open the game is paused, and new tweens run in unscaled time. It serves four screen keys.
class SettingsCanvasScript : public CanvasBase {
public:
    static void Describe(Fields<SettingsCanvasScript>& fields);

    // Leaving the drawer.
    void OnClickResume(bool closeDrawer);
    void ResumeCallback();
    void RestartLevel();
    void onExitToMainMenu();
    void OnClickStory();
    void OnClickCredits();
    void OnClickExitButton() { OpenExitMenu(); }
    void OpenExitMenu();
    void OnClickQuit();
    void OnClickUnlockAllLevels();

    // Screens and boxes that take the panel's place.
    void OnClickLanguageButton();
    void OnClickSettingsButton();
    void OnClickBrightvaleSettingsButton();
    void OpenBrightvaleSettings();
    void CloseBrightvaleSettings();
    void OnClickInfo();
    void OpenInfo();
    void CloseInfo();
    void OnClickEraseData();
    void OnClickEraseYes();
    void OnClickEraseNo();

    // The world outside the game.
    void OnClickAchievements();
    /// The player has signed in to the games service.
    void ActivateAchievementsButton();
    void OnClickWebsite();
    void OpenTerms();
    void OpenPrivacyPolicy();
    void RateMe();

    bool IsOtherInputAllowed() const override { return false; }

    bool OpenPlayingCanvasOnClose = false;
    Event<> OnCloseSettings;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ChooseStoryButton() const;
    void SlideIn();
    void SlideOut();
    void OpenPage(std::string_view key);

    bool isInDrawer = true;  ///< Otherwise the buttons lie on another screen: nothing slides, and nothing pauses.
    Ref<RectTransform> bgPanel, startPos;
    Ref<Object> settingsPopUpBox, infoBox, brightvaleSettingsBox;
    Ref<Object> _achievementsButton, _eraseDataButton;
    Ref<CanvasGroup> _canvasGroup;
    bool clickedResume = false;
    bool clickedCredits = false;
};

}  // namespace game
