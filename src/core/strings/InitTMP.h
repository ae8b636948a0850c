/// Localises the text on its object: shows a string of the table, in the language's font and writing direction.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/constants/Constants.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Text;
}

namespace game {

class StringManager;

class InitTMP : public Component {
public:
    /// What to do differently in one language. Whatever is empty, or 0 or less, is left as it is.
    struct FontOverride {
        static void Describe(Fields<FontOverride>& fields);

        Constants::Language _language = Constants::Language::English;
        FontFamily _fontAsset;
        MaterialPtr _fontMaterialPreset;
        float _fontSize = -1.f;
        float _minFontSize = -1.f;
        float _maxFontSize = -1.f;
        float _lineSpacing = -1.f;
        bool _bold = false;
    };

    static void Describe(Fields<InitTMP>& fields);

    /// The words are always the current language's; `langOverride` chooses the font and the direction.
    void InitText(Constants::Language langOverride = Constants::Language::None);
    /// Null when the language has none.
    const FontOverride* GetFontOverride(Constants::Language lang) const;

    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize) { _autoSize = autoSize; }
    bool IsStory() const { return _isStory; }
    void SetIsStory(bool isStory) { _isStory = isStory; }

    void OnStart() override { InitText(LanguageOverride); }

    std::string text;  ///< The name of a qm_string, in any letter case, or its number.
    Constants::Language LanguageOverride = Constants::Language::None;

private:
    void ApplyLanguage(Text& label, const StringManager& strings, int lang) const;

    bool _autoSize = true;
    bool _isStory = false;
    std::vector<FontOverride> _fontOverrides;
};

}  // namespace game
