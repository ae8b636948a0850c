/// Rich text: the tags br, size, color, b, i and link, turned into plain text and styled spans.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A stretch of the plain text that has one style throughout.
struct TextSpan {
    size_t begin = 0, end = 0;  ///< Bytes of the plain text.
    bool bold = false;
    bool italic = false;
    float scale = 1.f;  ///< From <size=80%>.
    float size = 0.f;   ///< From <size=30>, in the font size's own units; 0 when not given.
    std::optional<Color> color;
    std::optional<std::string> link;

    /// This span's size as a multiple of the text's.
    float ScaleAt(float fontSize) const { return size > 0.f ? size / fontSize : scale; }
};

struct Markup {
    std::string plain;
    std::vector<TextSpan> spans;  ///< In order, covering all of `plain`.

    /// What is not a well-formed tag that we know stays in the text, so "a < b" needs no escape.
    static Markup Parse(std::string_view source);
    /// The text as it stands, for what the player typed.
    static Markup Literal(std::string_view source);

    const TextSpan& SpanAt(size_t byte) const;
};

}  // namespace engine
