/*
 * Trims, splits and strips text, and reads numbers from it. Both number readers share one template
 * around from_chars, which ignores the locale; ParseFloat takes out the commas first.
 */
#include "core/tools/TextTools.h"

#include <charconv>

namespace game::TextTools {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters count as failure: "12a" stops at the "a" and gives none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = text.find_first_of(separators);
        // "a,,b" split at commas gives "a", "" and "b"; an empty text gives one empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string RemoveAll(std::string_view text, std::string_view unwanted) {
    std::string rest;
    // An empty search text is found at 0 every time, so without the first test the loop would
    // never end.
    for (size_t at; !unwanted.empty() && (at = text.find(unwanted)) != text.npos;) {
        rest += text.substr(0, at);
        text.remove_prefix(at + unwanted.size());
    }
    return rest += text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(RemoveAll(text, ","));
}

}  // namespace game::TextTools
