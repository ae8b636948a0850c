/// Cutting up text and reading numbers from it, the same under every regional setting.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::TextTools {

std::string_view Trim(std::string_view text);

/// The pieces between any of the separator characters, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

std::string RemoveAll(std::string_view text, std::string_view unwanted);

/// Decimal digits with an optional sign and white space around them. None for anything else, or beyond 32 bits.
std::optional<int> ParseInt(std::string_view text);

/// Like ParseInt, with an optional fraction after a point and an optional exponent. Commas only group digits.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace game::TextTools
