/*
 * Cuts one chapter's rule out of a style sheet and searches that text whenever a colour is asked
 * for.
 */
#include "level/Palette.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tools {

std::string ToHex(Rgb colour) {
    // Clamping first keeps each channel to two hex digits.
    const glm::ivec3 bytes(glm::round(glm::clamp(colour, 0., 255.)));
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

Rgb Shade(Rgb colour, double amount) {
    constexpr Rgb kLight(255.), kShade(0x2c, 0x25, 0x47);
    return glm::mix(colour, amount > 0 ? kLight : kShade, std::abs(amount));
}

Palette::Palette(std::string_view styleSheet, const std::string& chapter) {
    const size_t start = styleSheet.find("." + chapter + " {");
    if (start == styleSheet.npos) throw std::runtime_error("there is no palette " + chapter);
    // The rule ends at the first closing brace, so it can't hold nested blocks.
    _declarations = styleSheet.substr(start, styleSheet.find('}', start) - start);
}

Rgb Palette::operator[](const std::string& name) const {
    // The colon in the prefix keeps a name from matching a longer one that starts with it.
    const std::string prefix = "--" + name + ": #";
    const size_t start = _declarations.find(prefix);
    if (start == _declarations.npos) throw std::runtime_error("the palette has no colour " + name);
    const unsigned long rgb = std::stoul(_declarations.substr(start + prefix.size(), 6), nullptr, 16);
    return Rgb(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff);
}

}  // namespace tools
