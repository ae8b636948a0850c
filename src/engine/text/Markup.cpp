/*
 * Splits tagged text into plain text and a list of styled spans. Parser walks the source once and
 * keeps the tags that are open; whenever that set changes, it first ends the span written so far.
 * A span gets its style by replaying the open tags, outermost first, onto a fresh TextSpan, so the
 * innermost wins and closing a tag has nothing to undo. Other code then looks styles up by byte
 * offset into the plain text.
 */
#include "engine/text/Markup.h"

#include <charconv>
#include <map>

namespace engine {
namespace {

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string_view, unsigned> kNamed = {
        {"white", 0xffffff}, {"black", 0x000000}, {"red", 0xd25252}, {"blue", 0x5c85e7}, {"yellow", 0xffc83d}};
    if (const auto named = kNamed.find(value); named != kNamed.end()) return Color::FromHex(named->second);
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;

    unsigned bits = 0;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // With nine characters the last two digits are the opacity: #ff000080 gives colour 0xff0000
    // and alpha 128 / 255, about 0.5.
    return value.size() == 7 ? Color::FromHex(bits) : Color::FromHex(bits >> 8).WithAlpha((bits & 0xff) / 255.f);
}

// Sets both fields, so an inner size replaces an outer one instead of multiplying it: 50% inside
// size=30 is half the text's size, not 15. An empty value or a bare "%" leaves `number` at 0 and
// is refused.
bool ParseSize(std::string_view value, TextSpan& style) {
    const bool percent = value.ends_with('%');
    const char* end = value.data() + value.size() - (percent ? 1 : 0);
    float number = 0.f;
    if (std::from_chars(value.data(), end, number).ptr != end || !std::isfinite(number) || number <= 0.f) return false;
    style.scale = percent ? number / 100.f : 1.f;
    style.size = percent ? 0.f : number;
    return true;
}

/// Applies an opening tag to `style`; false when it is not one of ours.
bool ApplyTag(std::string_view name, std::string_view value, TextSpan& style) {
    if (name == "b") return style.bold = true;
    if (name == "i") return style.italic = true;
    if (name == "size") return ParseSize(value, style);
    if (name == "link") return (style.link = std::string(value)).has_value();
    if (name != "color") return false;
    const auto color = ParseColor(value);
    if (color) style.color = color;
    return color.has_value();
}

class Parser {
public:
    Markup Run(std::string_view source) {
        while (!source.empty()) {
            const size_t close = source[0] == '<' ? source.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ReadTag(source.substr(1, close - 1))) {
                source.remove_prefix(close + 1);
            } else {
                // Only the one character is given up, so a tag that starts right after a stray '<'
                // is still found.
                _result.plain += source[0];
                source.remove_prefix(1);
            }
        }
        EndSpan();
        return std::move(_result);
    }

private:
    // Views into the source, which must outlive the parser.
    struct OpenTag {
        std::string_view name, value;
    };

    bool ReadTag(std::string_view tag) {
        if (tag == "br" || tag == "br/") {
            _result.plain += '\n';
            return true;
        }
        if (tag.starts_with('/')) return Close(tag.substr(1));

        // Both clamps serve a tag without '=': for "b", `equals` is 1 and the value is the empty
        // rest, where an unclamped substr would throw.
        const size_t equals = std::min(tag.find('='), tag.size());
        const OpenTag opened{tag.substr(0, equals), Unquoted(tag.substr(std::min(equals + 1, tag.size())))};
        // Tried on a throwaway span first, so a bad value leaves the current span and the open
        // tags untouched, and the replay in EndSpan cannot fail.
        if (TextSpan trial; !ApplyTag(opened.name, opened.value, trial)) return false;
        EndSpan();
        _open.push_back(opened);
        return true;
    }

    // Closes the innermost open tag of that name, even if others were opened after it; those stay
    // open. With no match the closing tag remains as text.
    bool Close(std::string_view name) {
        const auto tag = std::find_if(_open.rbegin(), _open.rend(), [&](const OpenTag& t) { return t.name == name; });
        if (tag == _open.rend()) return false;
        EndSpan();
        // A reverse iterator's base() is one element further on, hence the step.
        _open.erase(std::next(tag).base());
        return true;
    }

    // Starts where the last span ended, which keeps the spans in order and without gaps. An empty
    // stretch adds none.
    void EndSpan() {
        TextSpan span{.begin = _result.spans.empty() ? 0 : _result.spans.back().end, .end = _result.plain.size()};
        if (span.begin == span.end) return;
        for (const OpenTag& tag : _open) ApplyTag(tag.name, tag.value, span);
        _result.spans.push_back(std::move(span));
    }

    Markup _result;
    std::vector<OpenTag> _open;
};

}  // namespace

Markup Markup::Parse(std::string_view source) {
    return Parser().Run(source);
}

Markup Markup::Literal(std::string_view source) {
    return {std::string(source), {TextSpan{.end = source.size()}}};
}

// Since the spans are contiguous, the first to end beyond `byte` holds it. From the end of the
// text on, the answer is a plain style.
const TextSpan& Markup::SpanAt(size_t byte) const {
    static const TextSpan kUnstyled;
    const auto span = std::ranges::find_if(spans, [&](const TextSpan& s) { return byte < s.end; });
    return span == spans.end() ? kUnstyled : *span;
}

}  // namespace engine
