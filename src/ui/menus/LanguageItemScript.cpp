/*
 * Ties one row of a list to one language. Init gives it an id and a name, and OnValueChanged
 * compares that name with the current language to decide whether to change language or to restore
 * the tick.
 */
#include "ui/menus/LanguageItemScript.h"

#include "core/strings/StringManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/LanguageText.h"
#include "ui/UiSound.h"
#include "ui/blocks/BetterDropdown.h"

namespace game {

REGISTER_COMPONENT(LanguageItemScript, DropdownMenuItem);

void LanguageItemScript::Describe(Fields<LanguageItemScript>& fields) {
    fields.Add("_closeDropdownOnSelect", &LanguageItemScript::_closeDropdownOnSelect);
}

void LanguageItemScript::Init(int languageId, const std::string& name) {
    id = languageId;
    langName = name;
    GetObject()->SetName(std::to_string(id));
    ShowInLanguage(*_text, name, id);
}

void LanguageItemScript::SetDropdown(BetterDropdown* list) {
    Dropdown = list;
}

void LanguageItemScript::OnValueChanged(bool value) {
    const bool isCurrent = StringManager::Instance()->current_language == langName;
    if (value && !isCurrent) BecomeCurrent();
    // The current language's row cannot be switched off by itself: it turns itself on again.
    if (!value && isCurrent) GetToggle()->SetOn(true);
    if (_closeDropdownOnSelect && Dropdown) Dropdown->CloseIfOpen();
}

void LanguageItemScript::BecomeCurrent() {
    PlayUiSound(SoundManager::SOUND_UI_NEXT1);
    // The language changes before the list is told, because a row switched off while its language
    // is still current would tick itself again.
    StringManager::Instance()->ChangeLanguage(id);
    Dropdown->MakeCurrent(this);
}

}  // namespace game
