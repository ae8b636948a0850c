/// Reads comma-separated tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::Csv {

using Row = std::vector<std::string>;

/// One row for each line; rows may differ in length. A quoted cell may hold commas but no line break, and a doubled
/// quote stands for one. A comma that ends a line adds no cell; a carriage return that does adds an empty one.
std::vector<Row> Parse(std::string_view text);

}  // namespace platform::Csv
