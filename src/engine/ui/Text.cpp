/*
 * Typesets a string into its rectangle and draws it as textured quads from the glyph atlas.
 * `Typeset` caches the layout, and measuring, link lookup, character counts and drawing all go
 * through it. `Fill` paints the glyphs in up to three coats, from the back forwards, and `AddCoat`
 * turns each into batches of quads. Layout positions count from the rectangle's bottom left
 * corner.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

REGISTER_COMPONENT(Text, Graphic);

namespace {
const FrameTask trimTask{Phase::FrameEnd, [] { GlyphAtlas::Get().Trim(); }};
}

void Text::Describe(Fields<Text>& fields) {
    // Reaches through `Style` to one of its members. Plain writes suffice, as `Typeset` notices a
    // changed style by itself.
    const auto addStyle = [&]<class T>(const char* name, T TextStyle::*member) {
        fields.Add(
            name, [member](Text& text) { return text.Style.*member; },
            [member](Text& text, T value) { text.Style.*member = std::move(value); });
    };
    fields.Add("text", &Text::GetText, &Text::SetText)
        .Add("outline", &Text::OutlineColor)
        .Add("outlineWidth", &Text::OutlineWidth)
        .Add("shadow", &Text::ShadowColor)
        .Add("shadowOffset", &Text::ShadowOffset);
    addStyle("font", &TextStyle::font);
    addStyle("size", &TextStyle::size);
    addStyle("bold", &TextStyle::bold);
    addStyle("italic", &TextStyle::italic);
    addStyle("rightToLeft", &TextStyle::rightToLeft);
    addStyle("wrap", &TextStyle::wrap);
    addStyle("lineSpacing", &TextStyle::lineSpacing);
    addStyle("align", &TextStyle::align);
    addStyle("autoSize", &TextStyle::autoSize);
    addStyle("minSize", &TextStyle::minSize);
    addStyle("maxSize", &TextStyle::maxSize);
}

std::vector<Text*> Text::AllVisible() {
    std::vector<Text*> texts = World::FindAll<Text>();
    std::erase_if(texts, [](const Text* text) { return !text->IsVisible() || text->_text.empty(); });
    return texts;
}

void Text::SetText(std::string text) {
    // Setting the same text again keeps the layout and any character alphas in progress.
    if (text == _text) return;
    _text = std::move(text);
    _characterAlphas.clear();
    // `Typeset` compares just the style and the box, so a new text must drop the layout here.
    _layout.reset();
}

const TextLayout& Text::Typeset() const {
    const Vec2 box = GetRect()->Size();
    // Callers get a reference into the cache, so they must not hold it across a change of text,
    // style or size.
    if (!_layout || box != _layoutBox || Style != _layoutStyle) {
        _layout = TextLayout::Make(_text, Style, box);
        _layoutStyle = Style;
        _layoutBox = box;
    }
    return *_layout;
}

Rect Text::Bounds() const {
    const Vec2 corner = GetRect()->Area().min;
    return {corner + Typeset().bounds.min, corner + Typeset().bounds.max};
}

std::optional<std::string> Text::LinkAt(Vec2 screenPosition) const {
    // Brings the point into the layout's space, the reverse of the shift in `Bounds`.
    const Vec2 point = Canvas::ScreenToLocal(GetObject(), screenPosition) - GetRect()->Area().min;
    for (const TextLink& link : Typeset().links) {
        if (link.area.Contains(point)) return link.id;
    }
    return std::nullopt;
}

float Text::CharacterAlpha(int index) const {
    // The list is empty until an alpha is first set; a character without an entry is opaque.
    return index >= 0 && index < std::ssize(_characterAlphas) ? _characterAlphas[index] : 1.f;
}

void Text::SetCharacterAlpha(int index, float alpha) {
    if (index < 0 || index >= CharacterCount()) return;
    // Fills new entries with 1 and keeps those already set.
    _characterAlphas.resize(CharacterCount(), 1.f);
    _characterAlphas[index] = alpha;
}

void Text::Fill(DrawList& list, Color color) const {
    const Color fade{.a = color.a};
    const float outline = OutlineColor.a > 0.f ? OutlineWidth : 0.f;
    // The shadow is as wide as the outlined letters, so it doesn't vanish behind the outline.
    if (ShadowColor.a > 0.f) AddCoat(list, {.color = ShadowColor * fade, .offset = ShadowOffset, .outline = outline});
    // The outline lies under the letters too, and would muddy them as they fade unless it faded faster.
    if (outline > 0.f) AddCoat(list, {.color = OutlineColor * fade * fade, .outline = outline});
    // Last, to lie on top. Colour tags apply to this coat alone, so shadow and outline keep their
    // own colours.
    AddCoat(list, {.color = color, .takesTagColors = true});
}

void Text::AddCoat(DrawList& list, const Coat& coat) const {
    // Glyphs are looked up at their size on the screen, to stay sharp when scaled. A mirrored
    // object has a negative scale, hence the absolute value.
    const float pixelsPerUnit = list.PixelsPerUnit() * std::abs(GetTransform()->WorldScale().y);
    const Vec2 corner = GetRect()->Area().min;
    Paint paint{.material = &CurrentMaterial()};
    std::vector<Vertex> quads;

    for (const PlacedGlyph& glyph : Typeset().glyphs) {
        const GlyphAtlas::Entry& entry = GlyphAtlas::Get().Find(glyph.id, glyph.size * pixelsPerUnit, coat.outline);
        if (!entry.texture) continue;
        // A batch has one texture, so the quads gathered so far go out before it changes.
        if (entry.texture != paint.texture) list.AddQuads(paint, std::exchange(quads, {}));
        paint.texture = entry.texture;

        // A tag's colour still fades with the text: a tag alpha of 1, a coat at 0.5 and a
        // character at 0.5 give 0.25.
        Color color = coat.takesTagColors && glyph.color ? *glyph.color * Color{.a = coat.color.a} : coat.color;
        color.a *= CharacterAlpha(glyph.character);
        for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // Ems become units through the glyph's size: an offset of -0.07 at size 40 is 2.8
            // units down.
            const Vec2 ems = coat.offset + glm::mix(entry.area.min, entry.area.max, at);
            quads.push_back(
                {corner + glyph.origin + ems * glyph.size, glm::mix(entry.uv.min, entry.uv.max, at), color});
        }
    }
    // Sends the last batch, which no change of texture has flushed.
    list.AddQuads(paint, quads);
}

}  // namespace engine
