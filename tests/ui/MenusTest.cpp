/*
 * Walks through the menus as a player would, with clicks and key presses on screens opened by key,
 * then checks what they changed: the clock, tweens, saved progress, language, window and opened
 * links. The fixture holds a landscape window and records link addresses instead of opening them.
 * Screens are given 0.6 s to settle after opening or after a choice, while checks right after a
 * bare click or key press demand an immediate effect. The last test goes over the screens in both
 * window shapes and in each language.
 */
#include "core/config/StagesManager.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/SaveManager.h"
#include "core/strings/StringManager.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/window/Display.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "services/rating/RateMeView.h"
#include "support/WidgetTest.h"
#include "ui/blocks/BetterDropdown.h"
#include "ui/blocks/DropdownMenuItem.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/menus/LinkHandler.h"
#include "ui/menus/SettingsCanvasScript.h"

namespace game {
namespace {

using namespace CanvasPrefabString;

class Menus : public WidgetTest {
protected:
    Menus() {
        Scenes::Open("MapMenu");
        StepFrames(2);
        platform::Links::SetOpener([this](const std::string& address) { opened.push_back(address); });
    }
    // The opener captures this fixture, so it is taken away before the list it writes to is
    // destroyed.
    ~Menus() override { platform::Links::SetOpener({}); }

    template <class T = CanvasBase>
    static T* Open(std::string_view key) {
        // The result is null when the key is already open or unknown, and callers use it
        // unchecked, so a key has to be closed before it is opened again.
        T* screen = UIDisplayScript::Instance()->Open<T>(key);
        StepSeconds(0.6f);
        return screen;
    }

    static void Choose(std::string_view button) {
        Click(button);
        StepSeconds(0.6f);
    }

    // Pausing touches two things, the clock's scale and the default time base of tweens. Both must
    // be back, or the game would run while new tweens still ignored its time.
    static bool IsGameRunning() { return Time::Scale() == 1.f && !Tweens::IsUnscaledByDefault(); }

    // Members are built before the constructor's body, so the window already has this size when
    // the scene opens and picks its layout.
    Display window{{1280, 720}};
    std::vector<std::string> opened;
};

TEST_F(Menus, DismissingTheExitPromptUndoesAllThatTheDrawerDid) {
    auto* drawer = Open<SettingsCanvasScript>(WIDESCREENLEVELSELECTSETTINGSCANVAS);
    int closings = 0;
    drawer->OnCloseSettings.Subscribe({}, [&] { ++closings; });
    drawer->OpenPlayingCanvasOnClose = true;
    Choose("ExitButton");
    EXPECT_FALSE(IsGameRunning());

    // One key press has to unwind both layers, the prompt and the drawer beneath it. No time is
    // stepped afterwards, so the clock, the closing callback, the playing canvas and the input
    // block are all settled within the press.
    Press(Key::Escape);
    EXPECT_TRUE(IsGameRunning());
    EXPECT_EQ(closings, 1);
    EXPECT_NE(UIDisplayScript::Instance()->GetPlayingCanvasScript(), nullptr);
    EXPECT_FALSE(UIDisplayScript::IsInputBlocked());
}

TEST_F(Menus, RestartingAndLeavingALevelPutTweensBackOnGameTime) {
    // The second pass opens the settings again after a restart, so it also needs the first pass to
    // have left no open screen under that key.
    for (const char* button : {"RestartButton", "MapButton"}) {
        Open(WIDESCREENSETTINGS);
        Choose(button);
        EXPECT_TRUE(IsGameRunning()) << button;
    }
}

TEST_F(Menus, ErasingAsksFirst) {
    SaveManager::SetCurrentStage(7);
    SaveManager::SetLevelStars("1-1", 1);
    Open(WIDESCREENLEVELSELECTSETTINGSCANVAS);
    Choose("EraseData_Button");
    // Return activates whatever the prompt focuses first. Progress stays at stage 7 and focus goes
    // back to the button that asked, so the default answer is the one that keeps the data.
    Press(Key::Return);
    EXPECT_EQ(SaveManager::GetCurrentStage(), 7);
    EXPECT_EQ(Focus(), "EraseData_Button");

    StepSeconds(0.6f);
    Choose("EraseData_Button");
    Click("YesButton");
    // Reads the stored preference itself rather than asking SaveManager, so the erased value must
    // have reached the store. A fresh game starts at stage 1.
    EXPECT_EQ(PPrefWrapper::GetInt("CURRENTSTAGE"), 1);
    EXPECT_FALSE(SaveManager::IsLevelComplete("1-1"));
    EXPECT_TRUE(IsGameRunning());
}

TEST_F(Menus, OnlyLinksWithAnAddressAreOffered) {
    // Only the terms address is set, so the privacy button has nothing to open and must be hidden
    // rather than fail when clicked.
    platform::Settings::Set("termsUrl", "https://example.org/terms");
    Open(WIDESCREENLEVELSELECTSETTINGSCANVAS);
    Choose("AboutButton");
    EXPECT_FALSE(Named("PrivacyButton")->IsActive());
    Choose("TermsButton");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms"));
}

TEST_F(Menus, EachLinkOfTheAboutBoxOpensItsOwnPage) {
    for (const char* key : {"websiteUrl", "termsUrl", "privacyUrl", "storeUrl"}) {
        platform::Settings::Set(key, fmt::format("https://example.org/{}", key));
    }
    Open(WIDESCREENLEVELSELECTSETTINGSCANVAS);
    Choose("AboutButton");
    for (const char* button : {"WebsiteButton", "TermsButton", "PrivacyButton"}) Choose(button);
    // The order matters as well as the content: each address carries its own key, so two buttons
    // wired to each other's page would show up here.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/websiteUrl", "https://example.org/termsUrl",
                                             "https://example.org/privacyUrl"));
    Choose("RateButton");
    EXPECT_NE(World::Find<RateMeView>(), nullptr) << "the rating prompt asks";
}

TEST_F(Menus, TheExitPromptsYesQuitsTheGame) {
    Open(WIDESCREENLEVELSELECTSETTINGSCANVAS);
    Choose("ExitButton");
    EXPECT_FALSE(World::IsQuitRequested());
    Click("YesButton");
    EXPECT_TRUE(World::IsQuitRequested());
}

TEST_F(Menus, TheDrawersQuitAndUnlockingEverythingWork) {
    auto* drawer = Open<SettingsCanvasScript>(WIDESCREENLEVELSELECTSETTINGSCANVAS);
    // Quitting only records a request, which is why the same test can go on using the drawer.
    drawer->OnClickQuit();
    EXPECT_TRUE(World::IsQuitRequested());

    auto* stages = Spawn<StagesManager>();
    // The list's length decides how far unlocking goes: with 40 stages the current stage becomes
    // 40. The values within each entry are the same throughout and play no part in the checks.
    stages->masterStageList.assign(40, {1, 100, 300});
    drawer->OnClickUnlockAllLevels();
    StepFrames(2);
    EXPECT_EQ(SaveManager::GetCurrentStage(), 40);
    for (int world = 1; world <= 5; ++world) EXPECT_TRUE(SaveManager::HasUnlockedSecretLevelOfWorld(world)) << world;
    EXPECT_NE(Scenes::Find("InitialLoadingScene"), nullptr);
    EXPECT_TRUE(IsGameRunning());
}

TEST_F(Menus, ATextOpensWebLinksOnly) {
    Object* label = Object::Create("Link", Named("Screen"));
    label->Add<LinkHandler>();
    auto* text = label->Add<Text>();
    // The three texts have no link, a link to a local file and a web link. All are clicked the
    // same way, and only the last may reach the opener.
    for (const char* source : {"plain", "<link=file:///bin/sh>this</link>", "<link=https://example.org>this</link>"}) {
        text->SetText(source);
        Click("Link");
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org"));
}

TEST_F(Menus, TheLanguageListOpensOnTheCurrentLanguageAndKeepsItTicked) {
    StringManager::Instance()->ChangeLanguage(Language::KOREAN);
    Open(LANGUAGECANVAS);
    // Entries are named by number, and "12" is the Korean one. Being selected is not enough in a
    // long list: the entry must also be the widget found at its own position, which fails while it
    // is scrolled out of view.
    EXPECT_TRUE(EventSystem::Selected()->IsUnder(Named("12")));
    EXPECT_EQ(EventSystem::WidgetAt(Where("12")), EventSystem::Selected()) << "scrolled into view";
    EXPECT_TRUE(Named("7")->GetInChildren<Text>()->Style.rightToLeft);

    Click("10");
    // The second click lands on the language already chosen. A plain toggle would switch off,
    // leaving no entry ticked.
    Click("10");
    EXPECT_EQ(StringManager::Instance()->current_langid, Language::JAPANESE);
    EXPECT_TRUE(Named("10")->GetInChildren<Toggle>()->IsOn());
    EXPECT_FALSE(Named("12")->GetInChildren<Toggle>()->IsOn());
}

TEST_F(Menus, AListOfLanguageNamesIsBuiltAtItsFirstOpeningAndChangesTheLanguage) {
    auto* list =
        Instantiate(Template{"Prefabs/UI/Pieces/Dropdown"}, {.parent = Named("Go")->Parent()})->Get<BetterDropdown>();
    // The entry template is swapped before the first opening because the entries are made from it
    // then; a later change would come after they were built.
    list->Item = Template{"Prefabs/UI/Pieces/ClosingLanguageEntry"};
    StringManager::Instance()->ChangeLanguage(Language::FRENCH);
    list->SetOptions({"English", "Français", "Deutsch"});
    StepFrames();
    EXPECT_TRUE(list->MenuItems().empty()) << "nothing is built before the list opens";

    list->OpenCloseDropdown();
    StepFrames(2);
    ASSERT_EQ(list->MenuItems().size(), 3u);
    // French was chosen before the options were set, and it stands at index 1 of the three. The
    // list therefore has to look up the current language when it opens instead of starting at the
    // first entry.
    EXPECT_EQ(list->CurrItem.Get(), list->MenuItems()[1].Get());
    EXPECT_TRUE(EventSystem::Selected()->IsUnder(Named("1")));
    for (const Ref<DropdownMenuItem>& entry : list->MenuItems()) EXPECT_EQ(entry->Dropdown.Get(), list);

    Click("2");
    EXPECT_EQ(StringManager::Instance()->current_langid, Language::GERMAN);
    EXPECT_FALSE(list->isOpen);
    list->OpenCloseDropdown();
    StepFrames(2);
    EXPECT_EQ(list->MenuItems().size(), 3u) << "the entries are built once";
    // The entries are reused on the second opening, so the current one must be worked out anew:
    // German is at index 2, where the first opening had index 1.
    EXPECT_EQ(list->CurrItem.Get(), list->MenuItems()[2].Get());
}

TEST_F(Menus, DisplaySettingsSetTheWindowAndFollowIt) {
    Open(PCSETTINGSCANVAS);
    // Keys alone take the window from 1280 by 720 to 1600 by 900. Focus must end on the button
    // that opens the list, or a keyboard player would be left without a selected widget.
    Press(Key::DownArrow);
    Press(Key::Return);
    Press(Key::DownArrow);
    Press(Key::Return);
    EXPECT_EQ(Screen::Size(), IVec2(1600, 900));
    EXPECT_EQ(Focus(), "SelectResolutionButton");

    // Full screen is set behind the menu's back, so the canvas has to notice the change in its own
    // updates: the toggle, the saved choice and the last entry of the list all follow.
    Screen::SetFullScreen(true);
    StepFrames(4);
    EXPECT_TRUE(Named("FullscreenToggle")->Get<Toggle>()->IsOn());
    EXPECT_TRUE(SaveManager::IsFullscreen());
    const auto* list = Named("ResolutionDropdownPanel")->Get<BetterDropdown>();
    EXPECT_EQ(list->CurrItem.Get(), list->MenuItems().back().Get());
}

TEST_F(Menus, EveryLabelFitsItsBoxInEveryLanguage) {
    const auto fits = [](std::string_view where, Object* screen) {
        // Hidden parts are switched on first so that their labels are measured too, and a frame is
        // stepped before measuring to let the layout take them in.
        for (Object* part : screen->Tree(Search::IncludeInactive)) part->SetActive(true);
        StepFrames();
        for (int language = 0; language < Language::TOTAL; ++language) {
            StringManager::Instance()->ChangeLanguage(language);
            for (const Text* text : screen->GetAllInChildren<Text>()) {
                EXPECT_FALSE(text->Typeset().overflows) << where << ": " << text->GetText();
                EXPECT_EQ(text->Typeset().missingGlyphs, 0) << where << ": " << text->GetText();
            }
        }
    };
    // The upright set swaps the wide playing and settings canvases for their narrow counterparts,
    // and leaves out the desktop settings and the level select drawer.
    const std::pair<IVec2, std::vector<const char*>> screens[] = {
        {{1280, 720},
         {WIDESCREENPLAYINGCANVAS, NEWENDLEVELCANVAS, WIDESCREENSETTINGS, MAINMENUSETTINGS, EXITMENUCANVAS,
          LANGUAGECANVAS, PCSETTINGSCANVAS, CREDITSCANVAS, WIDESCREENLEVELSELECTSETTINGSCANVAS, GAMEOVERCANVAS,
          ENDSTORYCANVAS, STORYSELECTCANVAS}},
        {{720, 1280},
         {PLAYINGCANVAS, NEWENDLEVELCANVAS, SETTINGSCANVAS, MAINMENUSETTINGS, EXITMENUCANVAS, LANGUAGECANVAS,
          CREDITSCANVAS, GAMEOVERCANVAS, ENDSTORYCANVAS, STORYSELECTCANVAS}},
    };
    for (const auto& [size, keys] : screens) {
        window.OnResized(size);
        StepFrames(2);
        for (const char* key : keys) {
            fits(fmt::format("{} at {}x{}", key, size.x, size.y), Open(key)->GetObject());
            // Several keys appear in both sets, and a key left open could not be opened again for
            // the second window shape.
            UIDisplayScript::Instance()->Close(key);
        }
        for (const char* view : {"Prefabs/Services/AchievementsView", "Prefabs/Services/RateMeView"}) {
            Object* screen = Instantiate(Template{view});
            fits(fmt::format("{} at {}x{}", view, size.x, size.y), screen);
            // These views are created directly instead of through a key, so the display script
            // cannot close them and they are removed by hand before the next one is measured.
            screen->DestroyNow();
        }
    }
}

}  // namespace
}  // namespace game
