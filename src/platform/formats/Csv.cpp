#include "platform/formats/Csv.h"

#include <algorithm>

namespace platform::Csv {
namespace {

constexpr std::string_view kDoubledQuote = "\"\"";

std::string WithSingleQuotes(std::string_view cell) {
    std::string text;
    while (!cell.empty()) {
        text += cell.front();
        cell.remove_prefix(cell.starts_with(kDoubledQuote) ? 2 : 1);
    }
    return text;
}

/// The position of the quote that closes a quoted cell at the start of the line; 0 when the cell is not one.
size_t ClosingQuote(std::string_view line) {
    if (!line.starts_with('"')) return 0;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line.substr(i).starts_with(kDoubledQuote)) {
            ++i;
        } else if (line[i] == '"') {
            return i > 1 ? i : 0;
        }
    }
    return 0;
}

/// Removes the first cell, with its separator, from the line.
std::string TakeCell(std::string_view& line) {
    const size_t closingQuote = ClosingQuote(line);
    const size_t length = closingQuote ? closingQuote + 1 : std::min(line.find_first_of(",\r"), line.size());
    const std::string_view cell = closingQuote ? line.substr(1, closingQuote - 1) : line.substr(0, length);
    line.remove_prefix(length);
    if (length == 0 || line.starts_with(',')) line.remove_prefix(1);
    return WithSingleQuotes(cell);
}

}  // namespace

std::vector<Row> Parse(std::string_view text) {
    std::vector<Row> rows;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        Row& row = rows.emplace_back();
        while (!line.empty()) row.push_back(TakeCell(line));
    }
    return rows;
}

}  // namespace platform::Csv
