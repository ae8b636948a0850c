/*
 * Gives the labels of an object their string and the look that suits a language. InitText finds
 * the string's id and the language, then ApplyLanguage sets font, direction and size limits on
 * each label. The component's own override for that language is written last, so its values win
 * over the general ones. Without a StringManager the labels are left untouched.
 */
#include "core/strings/InitTMP.h"

#include "core/strings/StringManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// True for a scene with "Story" anywhere in its name; upper and lower case count.
bool IsInStoryScene() {
    return Scenes::Active()->Name().find("Story") != std::string::npos;
}

void ApplyOverride(Text& label, const InitTMP::FontOverride& custom) {
    TextStyle& style = label.Style;
    // An empty font, a null material or a size of 0 means "not set" and keeps what the label has:
    // a _fontSize of 42 replaces the size, 0 does not.
    if (!custom._fontAsset.empty()) style.font = custom._fontAsset;
    if (custom._fontMaterialPreset) label.SetSharedMaterial(custom._fontMaterialPreset);
    if (custom._fontSize > 0.f) style.size = custom._fontSize;
    if (custom._lineSpacing > 0.f) style.lineSpacing = custom._lineSpacing;
    if (custom._minFontSize > 0.f) style.minSize = custom._minFontSize;
    if (custom._maxFontSize > 0.f) style.maxSize = custom._maxFontSize;
    // Bold and italic have no such unset state. An override with _bold off takes bold away from a
    // label that had it.
    style.bold = custom._bold;
    style.italic = false;
}

}  // namespace

REGISTER_COMPONENT(InitTMP);

void InitTMP::FontOverride::Describe(Fields<FontOverride>& fields) {
    fields.Add("_language", &FontOverride::_language)
        .Add("_fontAsset", &FontOverride::_fontAsset)
        .Add("_fontMaterialPreset", &FontOverride::_fontMaterialPreset)
        .Add("_fontSize", &FontOverride::_fontSize)
        .Add("_minFontSize", &FontOverride::_minFontSize)
        .Add("_maxFontSize", &FontOverride::_maxFontSize)
        .Add("_lineSpacing", &FontOverride::_lineSpacing)
        .Add("_bold", &FontOverride::_bold);
}

void InitTMP::Describe(Fields<InitTMP>& fields) {
    fields.Add("text", &InitTMP::text)
        .Add("_autoSize", &InitTMP::_autoSize)
        .Add("_isStory", &InitTMP::_isStory)
        .Add("_fontOverrides", &InitTMP::_fontOverrides)
        .Add("LanguageOverride", &InitTMP::LanguageOverride);
}

void InitTMP::InitText(Constants::Language langOverride) {
    const auto strings = StringManager::Instance();
    if (!strings) {
        Log::Error("[InitTMP] No StringManager to look \"{}\" up in", text);
        return;
    }
    const qm_string id = GeneralTools::TryParseEnum(qm_string::Yes, text, /*ignoreCase=*/true);
    // None means that the caller asks for no particular language, and the current one is used.
    const auto lang = langOverride == Constants::Language::None ? strings->GetCurrentLangEnum() : langOverride;
    for (Text* label : GetObject()->GetAll<Text>()) {
        label->SetText(strings->GetString(id));
        ApplyLanguage(*label, *strings, static_cast<int>(lang));
    }
}

void InitTMP::ApplyLanguage(Text& label, const StringManager& strings, int lang) const {
    using enum StringManager::FontType;
    // An empty font from the manager leaves the label with the one it already has.
    if (const FontFamily font = strings.GetFont(lang, _isStory ? STORY : UI); !font.empty()) label.Style.font = font;
    label.Style.rightToLeft = lang == Language::ARABIC;

    // Under a canvas an override adjusts the automatic limits; in the world it replaces them.
    const FontOverride* custom = GetFontOverride(static_cast<Constants::Language>(lang));
    // Runs before the override so that, under a canvas, a _minFontSize of 12 replaces the
    // automatic minimum while a maximum of 0 keeps the automatic one.
    if (_autoSize && (!custom || label.GetCanvas())) strings.InitFontAutoSize(&label);
    if (custom) {
        ApplyOverride(label, *custom);
    } else if (_isStory && IsInStoryScene()) {
        // Only reached when the language has no override here; a null material keeps the label's
        // present one.
        if (MaterialPtr material = strings.GetStoryFontMaterial(lang)) label.SetSharedMaterial(std::move(material));
    }
}

const InitTMP::FontOverride* InitTMP::GetFontOverride(Constants::Language lang) const {
    // If a language is listed twice, the first entry wins. The pointer returned leads into
    // _fontOverrides and is good only while that list is unchanged.
    const auto found = std::ranges::find(_fontOverrides, lang, &FontOverride::_language);
    return found == _fontOverrides.end() ? nullptr : &*found;
}

}  // namespace game
