/*
 * Lays out text with Pango at one fixed shaping size and scales the result to the size wanted.
 * Typesetter does the work in two steps: Break sets the width and attributes for a size and
 * measures the lines, and Place turns the lines of the latest Break into glyphs, links and bounds.
 * Break may run many times, which is how auto-sizing searches. Pango's y axis points down and the
 * result's points up, so vertical offsets change sign on the way.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Markup.h"
#include "engine/text/Typefaces.h"

namespace engine {
namespace {

// Line heights are ours rather than the fonts', which differ widely: a box then suits every language.
constexpr float kLinePitch = 1.25f;            ///< Ems.
constexpr float kRightToLeftLinePitch = 1.5f;  ///< Arabic reaches further above and below its baseline.
constexpr float kBaselineBelowCentre = 0.35f;  ///< Ems. Puts the middle of the letters in the middle of the line.
// Slack for rounding: a box 500 wide accepts a line of 501.
constexpr float kFitTolerance = 1.002f;
// Each step halves the range: from 20 to 42, six steps leave 22 / 64, about 0.34.
constexpr int kAutoSizeSteps = 6;
// Keeps Unit() above zero, as Break divides by it.
constexpr float kSmallestSize = 1e-3f;
constexpr float kWidestLine = 1e9f;  ///< Pango units; keeps the width within an int.

// Replaces invalid bytes, since Pango and the character counts expect valid UTF-8. All later byte
// offsets refer to this repaired text with its tags removed.
std::string ValidUtf8(std::string_view text) {
    if (text.empty()) return {};
    const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), text.size()));
    return valid.get();
}

/// Breaks one text into lines at a size that the caller may vary.
class Typesetter {
public:
    // Keeps a reference to `style`, which must outlive the typesetter.
    Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
        : _markup(style.tags ? Markup::Parse(ValidUtf8(text)) : Markup::Literal(ValidUtf8(text))),
          _style(style),
          _box(box),
          _layout(pango_layout_new(Typefaces::Get().Context(style.rightToLeft))) {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), (style.font.empty() ? kDefaultFont : style.font).c_str());
        pango_font_description_set_absolute_size(font.get(), Typefaces::kShapingSize * PANGO_SCALE);
        pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(_layout.get(), font.get());
        // Left-to-right text may still take its direction from its content. Right-to-left text
        // keeps the context's direction, even if it opens with a Latin word.
        pango_layout_set_auto_dir(_layout.get(), !style.rightToLeft);
        // Never splits a word, so one wider than the box sticks out and makes Break return false.
        pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD);
        pango_layout_set_text(_layout.get(), _markup.plain.data(), _markup.plain.size());
    }

    /// Breaks the lines at this size, and tells whether they fit the box.
    bool Break(float size) {
        // Comes first, because the attributes and Unit() both depend on it.
        _size = std::max(size, kSmallestSize);
        SetAttributes();
        const bool wraps = _style.wrap && _box.x > 0.f;
        // The box is scaled to the shaping size, not the text to the box. At size 32 a width of
        // 500 becomes 501 * 2048 = 1026048 Pango units, or 1002 pixels at 64 to the em.
        const float width = std::min(_box.x * kFitTolerance / Unit(), kWidestLine);
        pango_layout_set_width(_layout.get(), wraps ? static_cast<int>(width) : -1);
        MeasureLines();
        const auto fits = [](float length, float limit) { return limit <= 0.f || length <= limit * kFitTolerance; };
        return fits(_block.x, _box.x) && fits(_block.y, _box.y);
    }

    TextLayout Place() const {
        // A box side of 0 works too: with an align of 0.5 the text is then centred on the origin.
        const Vec2 corner = (_box - _block) * _style.align;
        TextLayout result{.plain = _markup.plain,
                          .bounds = {corner, corner + _block},
                          .size = _size,
                          .lineCount = static_cast<int>(_lines.size()),
                          .characterCount = CharacterAt(_markup.plain.size()),
                          .missingGlyphs = pango_layout_get_unknown_glyphs_count(_layout.get())};
        // The block stays where it was put; a right-to-left text mirrors only the lines within it.
        const float lineAlign = _style.rightToLeft ? 1.f - _style.align.x : _style.align.x;
        for (const Line& line : _lines) {
            // For a block 300 wide and a line of 200, a `lineAlign` of 1 starts the pen 100 in.
            // Pango lists runs from left to right as seen, so the pen moves right in either
            // direction of writing.
            Vec2 pen(corner.x + (_block.x - line.width) * lineAlign, result.bounds.max.y - line.baseline);
            for (const GSList* run = line.source->runs; run; run = run->next) {
                PlaceRun(*static_cast<PangoGlyphItem*>(run->data), pen, result);
            }
        }
        return result;
    }

private:
    struct Line {
        // Belongs to `_layout` and lapses when its width or attributes change, so each Break
        // measures anew.
        PangoLayoutLine* source;
        float width;
        float baseline;  ///< Below the top of the block.
    };

    /// The caller's units in one of Pango's.
    float Unit() const { return _size / (Typefaces::kShapingSize * PANGO_SCALE); }

    // Counts code points: in "é!" the '!' is at byte 2 but is character 1.
    int CharacterAt(size_t byte) const { return g_utf8_strlen(_markup.plain.data(), byte); }

    // Must be redone for each size, because a span with a size of its own has a scale that depends
    // on the text's: size=30 is 1.5 at 20 and 0.75 at 40.
    void SetAttributes() {
        const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
        for (const TextSpan& span : _markup.spans) {
            const auto add = [&](PangoAttribute* attribute) {
                attribute->start_index = span.begin;
                attribute->end_index = span.end;
                // The list takes ownership of the attribute.
                pango_attr_list_insert(list.get(), attribute);
            };
            if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
            if (span.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
            if (span.ScaleAt(_size) != 1.f) add(pango_attr_scale_new(span.ScaleAt(_size)));
        }
        pango_layout_set_attributes(_layout.get(), list.get());
    }

    // The largest run sets the height of its line, and a line of small text only is lower than
    // usual. A blank line has no runs and takes the text's own size.
    float LargestSizeIn(const PangoLayoutLine& line) const {
        float scale = 0.f;
        for (const GSList* run = line.runs; run; run = run->next) {
            const int start = static_cast<PangoGlyphItem*>(run->data)->item->offset;
            scale = std::max(scale, _markup.SpanAt(start).ScaleAt(_size));
        }
        return _size * (line.runs ? scale : 1.f);
    }

    // Stacks the lines downwards from the top of the block. At size 40, left to right and with no
    // line spacing, baselines lie at 39 and 89 and two lines are 100 high.
    void MeasureLines() {
        _lines.clear();
        _block = Vec2(0.f);
        for (const GSList* entry = pango_layout_get_lines_readonly(_layout.get()); entry; entry = entry->next) {
            auto* line = static_cast<PangoLayoutLine*>(entry->data);
            PangoRectangle extents;
            pango_layout_line_get_extents(line, nullptr, &extents);
            const float size = LargestSizeIn(*line);
            if (!_lines.empty()) {
                // Added between lines only, so a single right-to-left line is as high as any
                // other. At size 40 it is 10 per gap.
                const float extra = _style.rightToLeft ? kRightToLeftLinePitch - kLinePitch : 0.f;
                _block.y += size * (extra + _style.lineSpacing / 100.f);
            }
            _lines.push_back({line, extents.width * Unit(), _block.y + size * (kLinePitch / 2 + kBaselineBelowCentre)});
            _block = {std::max(_block.x, _lines.back().width), _block.y + size * kLinePitch};
        }
    }

    void PlaceRun(const PangoGlyphItem& run, Vec2& pen, TextLayout& result) const {
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
            // Clusters count bytes from the start of the run, hence the run's offset. Glyphs that
            // form one cluster share a character.
            const size_t byte = run.item->offset + run.glyphs->log_clusters[i];
            const TextSpan& span = _markup.SpanAt(byte);
            const float size = _size * span.ScaleAt(_size);
            // The width already includes the span's scale, through the attribute; applying `size`
            // here would count it twice.
            const float advance = glyph.geometry.width * Unit();

            // Glyphs that are not drawn still move the pen and still count towards a link's area.
            const bool drawable = glyph.glyph != PANGO_GLYPH_EMPTY && !(glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG);
            if (drawable && run.item->analysis.font) {
                result.glyphs.push_back(
                    {.id = {Typefaces::Get().Number(run.item->analysis.font), glyph.glyph},
                     .origin = pen + Vec2(glyph.geometry.x_offset, -glyph.geometry.y_offset) * Unit(),
                     .size = size,
                     .character = CharacterAt(byte),
                     .color = span.color});
            }
            // One area per glyph, so a link that wraps is covered on both lines.
            if (span.link) {
                const Vec2 centre = pen + Vec2(advance / 2, size * kBaselineBelowCentre);
                result.links.push_back({Rect::FromCentre(centre, {advance, size * kLinePitch}), *span.link});
            }
            pen.x += advance;
        }
    }

    Markup _markup;
    const TextStyle& _style;
    Vec2 _box;
    Owned<PangoLayout, g_object_unref> _layout;
    float _size = 1.f;
    std::vector<Line> _lines;
    Vec2 _block{0.f};
};

// Halves the range, keeping `high` as a size that failed and `low` as the best that fitted. If
// nothing fits, `low` is still the minimum, which was never tried itself.
float LargestSizeThatFits(Typesetter& typesetter, float low, float high) {
    if (typesetter.Break(high) || low >= high) return high;
    for (int step = 0; step < kAutoSizeSteps; ++step) {
        const float middle = (low + high) / 2;
        (typesetter.Break(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, Vec2 box) {
    Typesetter typesetter(text, style, box);
    const float size = style.autoSize ? LargestSizeThatFits(typesetter, style.minSize, style.maxSize) : style.size;
    // Needed even after the search, whose last attempt may have been a size that failed, while
    // Place uses whatever Break left.
    const bool fits = typesetter.Break(size);
    TextLayout result = typesetter.Place();
    // Empty text still has one line's height, which could exceed a low box, but there is nothing
    // to overflow.
    result.overflows = !fits && !result.plain.empty();
    return result;
}

}  // namespace engine
