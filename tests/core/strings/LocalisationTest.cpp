/*
 * The tests replace the game's string table with a small one and follow a text from its row in the
 * table to the label that shows it. The fixture writes the table and adds its folder to the
 * resource roots before a StringManager starts, since the manager takes its strings from there.
 * The chosen language is kept under LANGUAGE in PPrefWrapper, which lets a later manager find the
 * choice of an earlier one.
 */
#include <cstdlib>

#include "core/prefs/PPrefWrapper.h"
#include "core/strings/InitTMP.h"
#include "core/strings/StringManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/WorldTest.h"

namespace game {
namespace {

// The rows test the parser: a heading without an id, an id that is no number, an empty line, and "
// +6 ", which reads as 6. Rows may end before the last language, and a doubled quote inside a
// quoted cell stands for one quote. Row 6 has English, German and Arabic, but an empty French
// cell.
constexpr const char* kTable =
    "Id,Name,en,fr,de,es,pt,it,ru,ar,tr,zh,ja,id,ko,zh-Hant\n"
    ",# A heading\n"
    "six,Play,Lost\n"
    "\n"
    " +6 ,Play,Play,,Spielen,,,,,العب\r\n"
    "14,Yes,\"Yes, \"\"really\"\"\"\n";

class Localisation : public WorldTest {
protected:
    Localisation() {
        platform::Files::WriteAtomically(platform::DataFolder::Get() / "qm_strings.csv", kTable);
        Resources::AddRoot(platform::DataFolder::Get());
    }

    // The manager returned need not be the one just created: if an earlier one is alive, that one
    // stays the instance.
    static StringManager& Start() {
        Instantiate(Template{"Prefabs/Managers/StringManager"});
        return *StringManager::Instance();
    }

    static int LanguageChosenOn(const char* systemLocale) {
        const char* current = std::getenv("LANG");
        // The value is copied because setenv may invalidate the pointer that getenv returned.
        const std::string usual = current ? current : "";
        setenv("LANG", systemLocale, 1);
        // The language is decided while the manager starts, so LANG must be set by then;
        // destroying the manager makes the next call decide anew.
        Start().GetObject()->DestroyNow();
        setenv("LANG", usual.c_str(), 1);
        return PPrefWrapper::GetInt("LANGUAGE", -1);
    }

    static const Text& Label(const char* name) { return *World::FindByName(name)->Get<Text>(); }
};

TEST_F(Localisation, TheSystemLanguageStandsInForAMissingOrImpossibleChoice) {
    EXPECT_EQ(LanguageChosenOn("de_AT.UTF-8"), Language::GERMAN);
    // German was stored by the call above and wins over the French system.
    EXPECT_EQ(LanguageChosenOn("fr_FR.UTF-8"), Language::GERMAN);

    const std::pair<const char*, int> cases[] = {{"nl_NL.UTF-8", Language::ENGLISH},
                                                 {"C", Language::ENGLISH},
                                                 {"zh_CN.UTF-8", Language::CHINESE},
                                                 {"zh_TW.UTF-8", Language::CHINESE_TRADITIONAL}};
    for (const auto& [locale, language] : cases) {
        // The 14 languages have the indices 0 to 13, so 14 is an impossible choice and the system
        // language decides again.
        PPrefWrapper::SetInt("LANGUAGE", 14);
        EXPECT_EQ(LanguageChosenOn(locale), language) << locale;
    }
}

TEST_F(Localisation, AMissingTranslationShowsEnglish) {
    StringManager& strings = Start();
    strings.ChangeLanguage(Language::GERMAN);
    EXPECT_EQ(strings.GetString("Play"), "Spielen");
    EXPECT_EQ(strings.GetString(qm_string::Yes), "Yes, \"really\"");
    // Names are matched with their case, and a name or id without a row gives an empty text.
    EXPECT_EQ(strings.GetString("play"), "");
    EXPECT_EQ(strings.GetString(qm_string::No), "");
    strings.ChangeLanguage(Language::FRENCH);
    // The French cell of this row is empty, so the English text stands in.
    EXPECT_EQ(strings.GetString(qm_string::Play), "Play");
    EXPECT_EQ(strings.GetLanguageListCustomOrdered().at(10).LanguageName, "zh-Hant");
    EXPECT_EQ(strings.GetCurrentLanguage(), "fr");
    EXPECT_EQ(strings.GetLanguageList().size(), 14u);
    EXPECT_EQ(strings.GetLanguageList().at(Language::FRENCH), "fr");
}

TEST_F(Localisation, TheFirstManagerOutlivesScenesAndLaterManagers) {
    const Ref first = &Start();
    Scenes::Open("Bare1");
    Start();
    // The first manager survives the change of scene, and the second one started after it is gone.
    EXPECT_THAT(World::FindAll<StringManager>(), testing::ElementsAre(first.Get()));
    EXPECT_EQ(first->GetDialogSequence("D_shield_up")->SequenceId, "D_shield_up");
    EXPECT_EQ(first->GetDialogSequence("nothing"), nullptr);
}

TEST_F(Localisation, TextsFollowAChangeOfLanguage) {
    StringManager& strings = Start();
    Scenes::Open("LocalisedLabels");
    StepFrames();
    EXPECT_EQ(Label("Misspelt").GetText(), strings.GetString(qm_string::Yes));

    int changes = 0;
    StringManager::OnLanguageChange.Subscribe(&strings, [&] { ++changes; });
    strings.ChangeLanguage(Language::ARABIC);
    // Labels are already updated when ChangeLanguage returns, so no frame is stepped before they
    // are read.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PPrefWrapper::GetInt("LANGUAGE"), Language::ARABIC);
    EXPECT_EQ(Label("Plain").GetText(), "العب");
    EXPECT_TRUE(Label("Plain").Style.rightToLeft);
    EXPECT_EQ(Label("Plain").Style.maxSize, 40.f);
    // No missing glyph means that the label's font can draw the Arabic text.
    EXPECT_EQ(Label("Plain").Typeset().missingGlyphs, 0);

    strings.ChangeLanguage(Language::JAPANESE);
    EXPECT_FALSE(Label("Plain").Style.rightToLeft);
    EXPECT_EQ(Label("Plain").Style.maxSize, 42.f);
    EXPECT_THAT(Label("Plain").Style.font, testing::HasSubstr("CJK JP"));
    // This label keeps its own size range and bold style while the language changes around it.
    EXPECT_EQ(Label("Custom").Style.minSize, 20.f);
    EXPECT_EQ(Label("Custom").Style.maxSize, 30.f);
    EXPECT_TRUE(Label("Custom").Style.bold);
    EXPECT_FLOAT_EQ(Label("InTheWorld").Style.maxSize, 1.f);
}

}  // namespace
}  // namespace game
