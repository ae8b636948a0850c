/*
 * Runs the desktop settings page, with two dropdowns and a full-screen toggle, and follows mode
 * switches made elsewhere. OnCreate records the window's state and hooks up the controls; OnStart
 * then fills the lists. Choices go to Screen at once. OnLateUpdate compares the window mode with
 * the remembered one, which the toggle's handler brings up to date itself. Both kinds of mode
 * switch end in a delayed refresh of the chosen resolution.
 */
#include "ui/menus/PcSettingsCanvasScript.h"

#include "core/prefs/SaveManager.h"
#include "core/strings/StringManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tools/UIEventSyncExtensions.h"
#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/LanguageText.h"
#include "ui/blocks/BetterDropdown.h"
#include "ui/blocks/DropdownMenuItem.h"
#include "ui/menus/BackAction.h"

namespace game {

REGISTER_COMPONENT(PcSettingsCanvasScript, DrawerPage);

namespace {

// In full screen the display's resolution counts; in a window, the window's size with the
// display's refresh rate. A 1280 by 720 window on a 1920 by 1080 display at 60 Hz gives 1280 by
// 720 at 60.
Resolution ActualResolution() {
    const Resolution display = Screen::CurrentResolution();
    return Screen::IsFullScreen() ? display : Resolution{Screen::Width(), Screen::Height(), display.refreshRate};
}

}  // namespace

void PcSettingsCanvasScript::Describe(Fields<PcSettingsCanvasScript>& fields) {
    using Self = PcSettingsCanvasScript;
    fields.Add("_languageSelectButton", &Self::_languageSelectButton)
        .Add("_resolutionSelectButton", &Self::_resolutionSelectButton)
        .Add("_resumeButton", &Self::_resumeButton)
        .Add("_languageSelectButtonText", &Self::_languageSelectButtonText)
        .Add("_resolutionSelectButtonText", &Self::_resolutionSelectButtonText)
        .Add("_languageDropdown", &Self::_languageDropdown)
        .Add("_resolutionDropdown", &Self::_resolutionDropdown)
        .Add("_languageBox", &Self::_languageBox)
        .Add("_resolutionBox", &Self::_resolutionBox)
        .Add("_fullscreenToggle", &Self::_fullscreenToggle)
        .Action("OpenLanguageDropdown", &Self::OpenLanguageDropdown)
        .Action("OpenResolutionDropdown", &Self::OpenResolutionDropdown)
        .Action("CloseLists", &Self::CloseLists);
}

void PcSettingsCanvasScript::OnCreate() {
    _previousFullscreen = Screen::IsFullScreen();
    _previousResolution = Screen::CurrentResolution();
    // The toggle is set before the handler is subscribed, so showing the present mode cannot call
    // OnFullScreenToggle.
    UIEventSyncExtensions::SetValue(_fullscreenToggle, _previousFullscreen);
    _fullscreenToggle->OnValueChanged.Subscribe(this, &PcSettingsCanvasScript::OnFullScreenToggle);
    // A list can also close without its button, as through CloseLists, so the controls are brought
    // back from the close event.
    _languageDropdown->OnCloseDropdown.Subscribe(
        this, [this] { ShowControlsFor(*_languageDropdown, *_languageSelectButton, *_languageBox); });
    _resolutionDropdown->OnCloseDropdown.Subscribe(
        this, [this] { ShowControlsFor(*_resolutionDropdown, *_resolutionSelectButton, *_resolutionBox); });
}

void PcSettingsCanvasScript::OnStart() {
    DrawerPage::OnStart();
    BuildLanguageMenu(*_languageDropdown);
    BuildResolutionMenu();
    SetBlockerAlpha(1.f);
    _languageSelectButton->Select();
}

void PcSettingsCanvasScript::ShowTexts() {
    DrawerPage::ShowTexts();
    ShowInLanguage(*_languageSelectButtonText, StringManager::Instance()->current_language);
}

void PcSettingsCanvasScript::OnUpdate() {
    // Both lists must be closed before the page takes a back action; otherwise back would leave
    // the page from inside a list.
    if (!_languageDropdown->isOpen && !_resolutionDropdown->isOpen && TakeBackAction()) OnClickResume();
}

void PcSettingsCanvasScript::OpenLanguageDropdown() {
    _languageDropdown->OpenCloseDropdown();
    ShowControlsFor(*_languageDropdown, *_languageSelectButton, *_languageBox);
}

void PcSettingsCanvasScript::OpenResolutionDropdown() {
    _resolutionDropdown->OpenCloseDropdown();
    ShowControlsFor(*_resolutionDropdown, *_resolutionSelectButton, *_resolutionBox);
}

void PcSettingsCanvasScript::CloseLists() {
    _languageDropdown->CloseIfOpen();
    _resolutionDropdown->CloseIfOpen();
}

void PcSettingsCanvasScript::ShowControlsFor(const BetterDropdown& list, Button& button, Object& box) {
    const bool open = list.GetObject()->IsActive();
    const std::array<Selectable*, 4> controls{_languageSelectButton, _resolutionSelectButton, _fullscreenToggle,
                                              _resumeButton};
    // With the language list open, the language button stays visible but disabled, and the other
    // three controls are hidden.
    for (Selectable* control : controls) control->GetObject()->SetActive(!open || control == &button);
    // The heading follows the language button, so it stays for the language list and goes for the
    // resolution list.
    GetObject()->FindChild("Panel/HeadingText")->SetActive(_languageSelectButton->GetObject()->IsActive());
    button.SetEnabled(!open);
    box.SetActive(!open);
    if (!open) button.Select();
}

void PcSettingsCanvasScript::BuildResolutionMenu() {
    // Repeated offers are dropped and the first order is kept. The menu options are built in that
    // same order, because RefreshSelectedResolutionSoon uses an offer's index to find its menu
    // item.
    for (const Resolution& offer : Screen::Resolutions()) {
        if (std::ranges::count(_finalResolutions, offer) == 0) _finalResolutions.push_back(offer);
    }
    const Resolution actual = ActualResolution();
    const int best = FindActualOffer();
    Resolution named = actual;

    std::vector<BetterDropdown::MenuOption> options;
    for (const Resolution& offer : _finalResolutions) {
        // One option is added per pass, so the size of the options is the index of the offer at
        // hand. In full screen this tells offers of one size but different refresh rates apart; in
        // a window only the size is compared.
        const bool ticked = Screen::IsFullScreen() ? std::ssize(options) == best : offer.Size() == actual.Size();
        if (ticked) named = offer;
        options.push_back(
            {.OnSelect = [this, offer](bool on, DropdownMenuItem& item) { ChooseResolution(offer, on, item); },
             .ItemName = offer.ToString(),
             .IsOn = ticked});
    }
    // When no offer has the actual size, the button names the display's current resolution.
    _resolutionSelectButtonText->SetText((best < 0 ? Screen::CurrentResolution() : named).ToString());
    _resolutionDropdown->SetMenuOptions(options);
}

// A window takes the first offer of its size. Full screen looks on for an exact match and
// otherwise ends with the last offer of that size: with one size offered at 50, 60 and 75 Hz, a
// display at 60 gives index 1 and one at 59 gives 2.
int PcSettingsCanvasScript::FindActualOffer() const {
    const Resolution actual = ActualResolution();
    int found = -1;
    for (int i = 0; i < std::ssize(_finalResolutions); ++i) {
        if (_finalResolutions[i].Size() != actual.Size()) continue;
        found = i;
        if (!Screen::IsFullScreen() || _finalResolutions[i] == actual) break;
    }
    return found;
}

void PcSettingsCanvasScript::ChooseResolution(Resolution offer, bool selected, DropdownMenuItem& item) {
    Log::Info("Selected {}", selected);
    // Switching an item off arrives here too and must not touch the window.
    if (!selected) return;
    Screen::SetResolution(offer, Screen::IsFullScreen());
    _resolutionSelectButtonText->SetText(offer.ToString());
    _resolutionDropdown->MakeCurrent(&item);
    GeneralTools::PostSetResolution();
}

void PcSettingsCanvasScript::OnFullScreenToggle(bool isFullscreen) {
    Log::Info("Is fullscreen:{}", isFullscreen);
    Screen::SetResolution(Screen::CurrentResolution(), isFullscreen);
    GeneralTools::PostSetResolution();
    SaveManager::SetFullscreen(isFullscreen);
    _previousFullscreen = isFullscreen;
    _previousResolution = ActualResolution();
    RefreshSelectedResolutionSoon();
    // The new mode is already remembered, so if Screen still reported the old one in this frame,
    // OnLateUpdate would take it for an outside switch and set the toggle back.
    _doNotCheckAltEnter = true;
}

// Notices a switch of window mode that was made outside this screen.
void PcSettingsCanvasScript::OnLateUpdate() {
    // The flag is cleared as it is read, so one late update is skipped and no more.
    if (std::exchange(_doNotCheckAltEnter, false)) return;
    if (const bool fullScreen = Screen::IsFullScreen(); fullScreen != _previousFullscreen) {
        UIEventSyncExtensions::SetValue(_fullscreenToggle, fullScreen);
        SaveManager::SetFullscreen(fullScreen);
        // Uses the size remembered before the switch; the remembered values are renewed only after
        // this block.
        Screen::SetResolution({_previousResolution.width, _previousResolution.height}, fullScreen);
        RefreshSelectedResolutionSoon();
    }
    _previousResolution = Screen::CurrentResolution();
    _previousFullscreen = Screen::IsFullScreen();
}

void PcSettingsCanvasScript::RefreshSelectedResolutionSoon() {
    const auto refresh = [this] {
        if (_finalResolutions.empty()) return;
        // Without a matching offer, -1 becomes 0 and the first offer is shown as chosen. The empty
        // list has been ruled out above, so index 0 exists.
        const int index = std::max(FindActualOffer(), 0);
        _resolutionSelectButtonText->SetText(_finalResolutions[index].ToString());
        _resolutionDropdown->MakeCurrent(_resolutionDropdown->MenuItems().at(index));
    };
    // The window reports its new size at the start of the next frame.
    TweenUtilities::RunAfterXFrame(this, refresh, 2);
}

}  // namespace game
