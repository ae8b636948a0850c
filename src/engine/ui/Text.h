/// Text on a canvas or in the world, with the tags br, size, color, b, i and link.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The text is fitted to its object's rectangle. A side of 0, as a text in the world has unless it is given a
/// `RectTransform`, sets no limit: the text then gathers round the object's position as `Style.align` says.
class Text final : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    /// The texts that the player can see, oldest first.
    static std::vector<Text*> AllVisible();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    /// The lines as they stand now: their plain text, whether they overflow or lack glyphs, and more.
    const TextLayout& Typeset() const;
    /// Around the lines, in the object's own space.
    Rect Bounds() const;
    /// The id of the link at a screen position, if there is one.
    std::optional<std::string> LinkAt(Vec2 screenPosition) const;

    /// Each character's alpha multiplies the text's own. A new text starts opaque.
    int CharacterCount() const { return Typeset().characterCount; }
    float CharacterAlpha(int index) const;
    void SetCharacterAlpha(int index, float alpha);

    TextStyle Style;
    Color OutlineColor = Color::Clear();
    float OutlineWidth = 0.1f;  ///< Ems.
    Color ShadowColor = Color::Clear();
    Vec2 ShadowOffset{0.f, -0.07f};  ///< Ems.

private:
    /// One coat of paint over all the glyphs.
    struct Coat {
        Color color;
        Vec2 offset{0.f};     ///< Ems.
        float outline = 0.f;  ///< Ems.
        bool takesTagColors = false;
    };

    void Fill(DrawList& list, Color color) const override;
    void AddCoat(DrawList& list, const Coat& coat) const;

    std::string _text;
    std::vector<float> _characterAlphas;

    mutable std::optional<TextLayout> _layout;
    mutable TextStyle _layoutStyle;
    mutable Vec2 _layoutBox{0.f};
};

}  // namespace engine
