/// The desktop's settings: language, resolution and full screen, kept in step with what the window really does.
#pragma once

#include "engine/window/Screen.h"
#include "ui/menus/DrawerPage.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class DropdownMenuItem;

class PcSettingsCanvasScript : public DrawerPage {
public:
    static void Describe(Fields<PcSettingsCanvasScript>& fields);

    void OpenLanguageDropdown();
    void OpenResolutionDropdown();
    void OnFullScreenToggle(bool isFullscreen);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ShowTexts() override;

    /// While a list is open its button stands alone, without its box.
    void ShowControlsFor(const BetterDropdown& list, Button& button, Object& box);
    void CloseLists();
    void BuildResolutionMenu();
    void ChooseResolution(Resolution offer, bool selected, DropdownMenuItem& item);
    /// The offer that the window has now, or -1.
    int FindActualOffer() const;
    void RefreshSelectedResolutionSoon();

    Ref<Button> _languageSelectButton, _resolutionSelectButton, _resumeButton;
    Ref<Text> _languageSelectButtonText, _resolutionSelectButtonText;
    Ref<BetterDropdown> _languageDropdown, _resolutionDropdown;
    Ref<Object> _languageBox, _resolutionBox;
    Ref<Toggle> _fullscreenToggle;

    std::vector<Resolution> _finalResolutions;
    Resolution _previousResolution;
    bool _previousFullscreen = false;
    bool _doNotCheckAltEnter = false;  ///< The change in this frame was the toggle's own.
};

}  // namespace game
