/*
 * Reads the string table and hands out its texts, together with fonts and dialogs. Init settles on
 * a language, fills StringDict from the table, then loads the dialogs and the fonts; the table has
 * to come before the fonts, because its header row gives the number of languages that sizes
 * current_fonts. ChangeLanguage repeats the table step for another language and then tells the
 * listeners. A language id serves as the offset of a table column and as an index into
 * language_list and current_fonts, so the three must stay in step.
 */
#include "core/strings/StringManager.h"

#include <array>
#include <map>

#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "core/strings/InitTMP.h"
#include "core/tools/TextTools.h"
#include "engine/base/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace game {
namespace {

using namespace Language;
using platform::Csv::Row;

/// The id and the id's name come first.
constexpr int kFirstLanguageColumn = 2;

constexpr std::array kMenuOrder{ENGLISH, FRENCH,    GERMAN,  SPANISH, PORTUGESE,           ITALIAN,
                                RUSSIAN, ARABIC,    TURKISH, CHINESE, CHINESE_TRADITIONAL, JAPANESE,
                                KOREAN,  INDONESIAN};

struct SizeLimits {
    float min, max;
};
constexpr float kWorldUnitsPerPoint = 0.1f;
// In world units, 5 and 10 points become 0.5 and 1.
constexpr SizeLimits kWorldSizes{5.f * kWorldUnitsPerPoint, 10.f * kWorldUnitsPerPoint};
constexpr SizeLimits kInterfaceSizes{20.f, 42.f};
constexpr SizeLimits kSmallerInterfaceSizes{20.f, 40.f};
constexpr std::array kSmallerLanguages{RUSSIAN, ARABIC, TURKISH, CHINESE, CHINESE_TRADITIONAL};

bool IsLanguage(int id) {
    return id >= 0 && id < TOTAL;
}

// The country matters for Chinese alone: "zh" with "TW" gives CHINESE_TRADITIONAL, while "pt"
// gives PORTUGESE whatever the country. A code that is not in the map falls back to ENGLISH.
int LanguageOf(const platform::Device::Locale& locale) {
    static const std::map<std::string_view, int> kByCode{
        {"ar", ARABIC},   {"de", GERMAN}, {"es", SPANISH},   {"fr", FRENCH},  {"id", INDONESIAN}, {"it", ITALIAN},
        {"ja", JAPANESE}, {"ko", KOREAN}, {"pt", PORTUGESE}, {"ru", RUSSIAN}, {"tr", TURKISH},    {"zh", CHINESE}};
    const auto found = kByCode.find(locale.language);
    if (found == kByCode.end()) return ENGLISH;
    const bool traditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
    return found->second == CHINESE && traditional ? CHINESE_TRADITIONAL : found->second;
}

// Language 3 is read from column 5. A row that ends early counts as untranslated and gives an
// empty text. Only the upper end is checked, so `lang` must not be negative.
std::string CellFor(const Row& row, int lang) {
    const int column = kFirstLanguageColumn + lang;
    return column < std::ssize(row) ? row[column] : "";
}

// The first entry wins when a language is listed twice. The pointer leads into `entries` and holds
// only while that vector is unchanged.
template <class Entry>
const Entry* EntryFor(const std::vector<Entry>& entries, int languageId) {
    const auto found = std::ranges::find(entries, languageId, &Entry::_languageId);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

REGISTER_COMPONENT(StringManager);

void StringManager::FontMap::Describe(Fields<FontMap>& fields) {
    fields.Add("_languageId", &FontMap::_languageId).Add("_fontAsset", &FontMap::_fontAsset);
}

void StringManager::FontMaterialMap::Describe(Fields<FontMaterialMap>& fields) {
    fields.Add("_languageId", &FontMaterialMap::_languageId).Add("_fontMaterial", &FontMaterialMap::_fontMaterial);
}

void StringManager::Describe(Fields<StringManager>& fields) {
    fields.Add("_fontMaps", &StringManager::_fontMaps)
        .Add("_storyFontMaps", &StringManager::_storyFontMaps)
        .Add("_storySceneMaterials", &StringManager::_storySceneMaterials);
}

void StringManager::Init() {
    // The search finds this component too, so a count above 1 means that another manager exists.
    // The newcomer then removes itself and must return at once, since its object is gone and the
    // rest of Init would work on a destroyed component.
    if (World::FindAll<StringManager>().size() > 1) {
        Log::Info("More than one StringManager!");
        GetObject()->DestroyNow();
        return;
    }
    Scenes::KeepAcrossLoads(GetObject());
    // The default of -1 is no language, so a first run, like a stored id out of range, takes the
    // system's language. The next line then reads back what was stored here.
    if (!IsLanguage(PPrefWrapper::GetInt(PlayerPrefString::LANGUAGE, -1))) SetLangToSysLang();
    FillDictFromCSV(PPrefWrapper::GetInt(PlayerPrefString::LANGUAGE));
    LoadDialogs();
    LoadFonts();
}

void StringManager::SetLangToSysLang() {
    PPrefWrapper::SetInt(PlayerPrefString::LANGUAGE, LanguageOf(platform::Device::SystemLocale()));
}

// Throws before anything is cleared when the table is missing or empty, so the strings loaded
// earlier survive a failed reload. The current language changes only after all rows are in.
void StringManager::FillDictFromCSV(int lang) {
    const std::vector<Row> grid = platform::Csv::Parse(Resources::ReadText(QMSTRING_FILE).value_or(""));
    if (grid.empty()) throw ResourceError(fmt::format("{}: missing or empty", QMSTRING_FILE));
    InitLanguageList(grid.front());

    StringDict.clear();
    for (const Row& row : std::span(grid).subspan(1)) {
        if (row.empty() || row.front().empty()) continue;
        if (const auto id = TextTools::ParseInt(row.front())) {
            const std::string translation = CellFor(row, lang);
            // The first row with a given id is kept and later duplicates are ignored. An empty
            // cell takes the English text, which may be empty as well.
            StringDict.try_emplace(*id, translation.empty() ? CellFor(row, ENGLISH) : translation);
        } else {
            Log::Warning("{}  MSG: the id is not a whole number", row.front());
        }
    }
    current_langid = lang;
    current_language = CellFor(grid.front(), lang);
}

// Filled by the first load and left alone by later ones, as the header is the same for every
// language. Blank cells are skipped, so a position equals its language id only if no blank stands
// before a language.
void StringManager::InitLanguageList(const Row& header) {
    if (!language_list.empty()) return;
    for (size_t column = kFirstLanguageColumn; column < header.size(); ++column) {
        if (!header[column].empty()) language_list.push_back(header[column]);
    }
}

std::string StringManager::GetString(int id) const {
    const auto found = StringDict.find(id);
    return found == StringDict.end() ? "" : found->second;
}

// An unknown name comes back from StringIdNamed as NullString, whose own name differs from `id`.
// Comparing the names therefore yields an empty text instead of NullString's row.
std::string StringManager::GetString(std::string_view id) const {
    const qm_string named = StringIdNamed(id);
    return NameOf(named) == id ? GetString(named) : "";
}

void StringManager::ChangeLanguage(int lang) {
    // The table is loaded first, so that the listeners and the InitTMP components below already
    // read the new strings. If loading throws, the stored preference keeps its old value. The
    // fonts need no reload, because current_fonts covers every language.
    FillDictFromCSV(IsLanguage(lang) ? lang : ENGLISH);
    PPrefWrapper::SetInt(PlayerPrefString::LANGUAGE, current_langid);
    OnLanguageChange();
    for (InitTMP* localised : World::FindAll<InitTMP>()) localised->InitText();
}

std::vector<StringManager::LanguageObject> StringManager::GetLanguageListCustomOrdered() const {
    std::vector<LanguageObject> languages;
    for (const int id : kMenuOrder) {
        // A language that the table's header does not reach is left out of the menu, which also
        // keeps the index in range.
        if (id < GetNumberLanguages()) languages.push_back({id, language_list[id]});
    }
    return languages;
}

void StringManager::LoadFonts() {
    const int count = GetNumberLanguages();
    Log::Info("[SM]: {}", count);
    // With 14 languages there are 28 slots: the interface font of language 3 is in slot 3 and its
    // story font in slot 17. GetFont repeats this arithmetic.
    current_fonts.resize(2 * count);
    for (int id = 0; id < count; ++id) {
        current_fonts[id] = GetFontAsset(id);
        current_fonts[count + id] = GetStoryFontAsset(id);
    }
}

FontFamily StringManager::GetFont(int id, FontType f) const {
    if (id == -1) id = current_langid;
    if (id < 0 || id >= GetNumberLanguages()) return {};
    return current_fonts.at(f == FontType::STORY ? GetNumberLanguages() + id : id);
}

FontFamily StringManager::GetFontAsset(int languageId) const {
    const FontMap* entry = EntryFor(_fontMaps, languageId);
    return entry ? entry->_fontAsset : FontFamily();
}

FontFamily StringManager::GetStoryFontAsset(int languageId) const {
    const FontMap* entry = EntryFor(_storyFontMaps, languageId);
    // The fallback is for a language without an entry; an entry whose font is empty is returned as
    // it is.
    return entry ? entry->_fontAsset : GetFontAsset(languageId);
}

MaterialPtr StringManager::GetStoryFontMaterial(int languageId) const {
    const FontMaterialMap* entry = EntryFor(_storySceneMaterials, languageId);
    return entry ? entry->_fontMaterial : nullptr;
}

void StringManager::InitFontAutoSize(Text* text) const {
    // The current language decides, not the font that the text happens to use. A text without a
    // canvas gets the world limits in every language.
    const bool smaller = std::ranges::count(kSmallerLanguages, current_langid) > 0;
    const SizeLimits limits = !text->GetCanvas() ? kWorldSizes : smaller ? kSmallerInterfaceSizes : kInterfaceSizes;
    text->Style.autoSize = true;
    text->Style.minSize = limits.min;
    text->Style.maxSize = limits.max;
}

void StringManager::LoadDialogs() {
    // Reads the file only while nothing is held, so pointers given out earlier stay valid across
    // later calls.
    if (!_allDialogs) _allDialogs = ParseDialogs(Resources::ReadText(DIALOG_XML_FILE).value_or(""));
}

AllDialogs* StringManager::GetAllDialogs() {
    LoadDialogs();
    return _allDialogs ? &*_allDialogs : nullptr;
}

// The result points into the shared records, so a change made through it is seen by every other
// caller. The message is logged as well when there are no dialogs at all.
DialogSequence* StringManager::GetDialogSequence(std::string_view dialogSequenceId) {
    if (AllDialogs* dialogs = GetAllDialogs()) {
        for (DialogSequence& sequence : dialogs->DialogSequences) {
            if (sequence.SequenceId == dialogSequenceId) return &sequence;
        }
    }
    Log::Info("[SM] DialogSequence {} not found!", dialogSequenceId);
    return nullptr;
}

}  // namespace game
