/// The strings of the current language, the fonts of every language, and the dialog data. Outlives every scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "core/constants/Constants.h"
#include "core/constants/Language.h"
#include "core/strings/DialogData.h"
#include "core/strings/qm_string.h"
#include "engine/render/Material.h"
#include "engine/text/TextLayout.h"
#include "platform/formats/Csv.h"

namespace engine {
class Text;
}

namespace game {

class StringManager : public Singleton<StringManager> {
public:
    enum class FontType { UI, STORY };

    struct LanguageObject {
        int LanguageId = 0;
        std::string LanguageName;
    };

    struct FontMap {
        static void Describe(Fields<FontMap>& fields);

        int _languageId = 0;
        FontFamily _fontAsset;
    };

    struct FontMaterialMap {
        static void Describe(Fields<FontMaterialMap>& fields);

        int _languageId = 0;
        MaterialPtr _fontMaterial;
    };

    static constexpr char QMSTRING_FILE[] = "qm_strings";
    static constexpr char DIALOG_XML_FILE[] = "dialogs";

    static void Describe(Fields<StringManager>& fields);

    /// A string that has no translation comes in English; one that the table lacks is empty.
    std::string GetString(qm_string id) const { return GetString(static_cast<int>(id)); }
    std::string GetString(int id) const;
    /// By the exact name of a qm_string.
    std::string GetString(std::string_view id) const;

    /// Stores the choice, raises OnLanguageChange and refreshes every active InitTMP.
    void ChangeLanguage(int lang);
    const std::string& GetCurrentLanguage() const { return current_language; }
    int GetCurrentLangId() const { return current_langid; }
    Constants::Language GetCurrentLangEnum() const { return static_cast<Constants::Language>(current_langid); }

    /// Each language's name for itself, by id.
    const std::vector<std::string>& GetLanguageList() const { return language_list; }
    int GetNumberLanguages() const { return static_cast<int>(language_list.size()); }
    /// In the order of the language menu.
    std::vector<LanguageObject> GetLanguageListCustomOrdered() const;

    /// An id of -1 means the current language. Empty when the language has been given no font.
    FontFamily GetFont(int id, FontType f) const;
    FontFamily GetFont(FontType f) const { return GetFont(-1, f); }
    FontFamily GetFontAsset(int languageId) const;
    /// The interface font stands in for a missing story font.
    FontFamily GetStoryFontAsset(int languageId) const;
    MaterialPtr GetStoryFontMaterial(int languageId) const;
    /// Turns auto-sizing on, within the limits for a text under a canvas or for one in the world.
    void InitFontAutoSize(Text* text) const;

    /// The records are read once and shared by all callers. Null when the data cannot be read.
    static AllDialogs* GetAllDialogs();
    /// Null when there is no such sequence.
    static DialogSequence* GetDialogSequence(std::string_view dialogSequenceId);

    void OnCreate() override { Init(); }

    static inline Event<> OnLanguageChange;

    int current_langid = Language::ENGLISH;
    std::string current_language;

private:
    void Init();
    static void SetLangToSysLang();
    void FillDictFromCSV(int lang);
    void InitLanguageList(const platform::Csv::Row& header);
    static void LoadDialogs();
    void LoadFonts();

    static inline std::optional<AllDialogs> _allDialogs;

    std::vector<FontMap> _fontMaps;
    std::vector<FontMap> _storyFontMaps;
    std::vector<FontMaterialMap> _storySceneMaterials;

    std::unordered_map<int, std::string> StringDict;
    std::vector<std::string> language_list;
    std::vector<FontFamily> current_fonts;  ///< Every language's interface font, then every language's story font.
};

}  // namespace game
