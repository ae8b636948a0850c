/*
 * Writes the words into a label, then sets its font and direction to suit the language.
 */
#include "ui/LanguageText.h"

#include "core/constants/Language.h"
#include "core/strings/StringManager.h"
#include "engine/ui/Text.h"

namespace game {

void ShowInLanguage(Text& label, const std::string& words, int languageId) {
    label.SetText(words);
    const auto strings = StringManager::Instance();
    // Without the manager the words still appear, in the label's present font and direction.
    if (!strings) return;
    if (languageId < 0) languageId = strings->GetCurrentLangId();
    label.Style.font = strings->GetFont(languageId, StringManager::FontType::UI);
    label.Style.rightToLeft = languageId == Language::ARABIC;
}

void ShowInLanguage(Text& label, qm_string id) {
    // Here a missing manager leaves the label untouched, as there is no text to fetch.
    if (const StringManager* strings = StringManager::Instance()) ShowInLanguage(label, strings->GetString(id));
}

}  // namespace game
