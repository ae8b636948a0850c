/*
 * Converts colours to hexadecimal digits and back, one byte per channel; a single unreadable pair
 * makes the whole text count as invalid.
 */
#include "core/tools/ColourText.h"

#include <array>
#include <charconv>

#include "core/tools/TextTools.h"

namespace game::ColourTools {
namespace {

/// Halves go to the even neighbour.
int ToByte(float channel) {
    return static_cast<int>(std::lrint(Clamp01(channel) * 255.f));
}

// Index 1 reads the third and fourth digits. The whole pair must be consumed, so "1G" fails
// although its first digit is valid.
bool ReadByte(std::string_view digits, size_t index, unsigned char& byte) {
    if (digits.size() < 2 * index + 2) return false;
    const std::string_view pair = TextTools::Trim(digits.substr(2 * index, 2));
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16);
    return error == std::errc() && end == pair.data() + pair.size();
}

}  // namespace

std::string ColorToHex(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

Color HexToColor(std::string_view hex) {
    const std::string digits = TextTools::RemoveAll(TextTools::RemoveAll(hex, "0x"), "#");
    std::array<unsigned char, 4> bytes{0, 0, 0, 255};
    // Only a text of exactly 8 digits supplies an alpha; otherwise bytes[3] keeps its 255 and the
    // colour is opaque.
    const size_t channelCount = digits.size() == 8 ? 4 : 3;
    for (size_t i = 0; i < channelCount; ++i) {
        if (ReadByte(digits, i, bytes[i])) continue;
        Log::Warning("[ColourTools] \"{}\" is not a colour", hex);
        return Color::White();
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace game::ColourTools
