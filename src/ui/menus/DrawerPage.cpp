/*
 * Runs a page that lies over a settings drawer, with its texts, its list of languages and the way
 * back. OnStart stops the level-select scrollers and stores in `_onClose` how to start them again.
 * OnClickResume fades the page out, runs those handlers, closes the page and then has the drawer
 * resume too.
 */
#include "ui/menus/DrawerPage.h"

#include "core/strings/StringManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "ui/LanguageText.h"
#include "ui/blocks/BetterDropdown.h"
#include "ui/menus/LanguageItemScript.h"
#include "ui/menus/SettingsCanvasScript.h"

namespace game {

REGISTER_COMPONENT(DrawerPage);

namespace {

constexpr int kSortingOrder = 100;  ///< The drawer's own; being newer, the page lies on top.
constexpr float kFadeOut = 0.1f;    ///< Seconds.

}  // namespace

void DrawerPage::Describe(Fields<DrawerPage>& fields) {
    fields.Action("OnClickResume", &DrawerPage::OnClickResume);
}

void DrawerPage::OnStart() {
    TakeMainCamera();
    Get<Canvas>()->SetSortingOrder(kSortingOrder);
    // The texts are written again at each change of language, as the page itself can stay open
    // through one.
    StringManager::OnLanguageChange.Subscribe(this, &DrawerPage::ShowTexts);
    ShowTexts();
    for (MenuLevelSelectHorizontal* scroller : World::FindAll<MenuLevelSelectHorizontal>()) {
        // Only scrollers that were enabled get a handler, so one that was already off is not
        // switched on when the page closes.
        if (std::exchange(scroller->IsEnabled, false))
            _onClose.Subscribe(scroller, [scroller] { scroller->IsEnabled = true; });
    }
}

void DrawerPage::ShowTexts() {
    // The path must exist and have a text beneath it, since the result is used unchecked. Inactive
    // texts are found as well.
    const auto textAt = [this](const char* path) -> Text& {
        return *GetObject()->FindChild(path)->GetInChildren<Text>(Search::IncludeInactive);
    };
    ShowInLanguage(textAt("Panel/HeadingText"), qm_string::Language);
    ShowInLanguage(textAt("Panel/ResumeButton"), qm_string::Resume);
}

// A page without a "Blocker" child is left alone, but a blocker must carry an Image.
void DrawerPage::SetBlockerAlpha(float alpha) {
    if (const Object* blocker = GetObject()->FindChild("Blocker")) blocker->Get<Image>()->SetAlpha(alpha);
}

void DrawerPage::BuildLanguageMenu(BetterDropdown& list) {
    const Ref<StringManager> strings = StringManager::Instance();
    std::vector<BetterDropdown::MenuOption> options;
    for (const StringManager::LanguageObject& language : strings->GetLanguageListCustomOrdered()) {
        const auto choose = [](bool isOn, DropdownMenuItem& item) {
            if (auto* entry = item.Get<LanguageItemScript>()) entry->OnValueChanged(isOn);
        };
        // Captures the language by copy, because the option can outlive the loop and the list it
        // walks.
        const auto prepare = [language](DropdownMenuItem& item) {
            if (auto* entry = item.Get<LanguageItemScript>()) entry->Init(language.LanguageId, language.LanguageName);
        };
        // The current language is marked by comparing names, not ids.
        options.push_back({choose, prepare, language.LanguageName, language.LanguageName == strings->current_language});
    }
    list.SetMenuOptions(options);
}

void DrawerPage::OnClickResume() {
    if (std::exchange(_closing, true)) return;
    auto* group = Get<CanvasGroup>();
    // Ends a fade still running on the group, which would otherwise compete with the one started
    // below.
    Tweens::Complete(group);
    group->SetAlpha(1.f);
    Tweens::Fade(group, 0.f, kFadeOut).SetEase(Ease::OutQuad).SetUnscaled().OnComplete([this] {
        // Runs before CloseSelf because the event is a member of this page.
        _onClose();
        CloseSelf();
        // Whichever of the four drawers opened the page.
        if (auto* drawer = World::Find<SettingsCanvasScript>()) drawer->OnClickResume(false);
    });
}

}  // namespace game
