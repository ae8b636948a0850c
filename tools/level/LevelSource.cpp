/*
 * Reads a level's text line by line into its map, legend and entries. Parse splits off comments
 * and numbers the lines, and ParseLine decides by the first word what a line is. Whatever matches
 * no known form becomes an Entry, whose kind is not checked here. Faults thrown while a line is
 * read gain its number on the way out.
 */
#include "level/LevelSource.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <sstream>

namespace tools {
namespace {

using Words = std::vector<std::string>;

Words SplitWords(const std::string& line) {
    // Without a comment, find gives npos and substr keeps the whole line.
    std::istringstream stream(line.substr(0, line.find("//")));
    return {std::istream_iterator<std::string>(stream), {}};
}

std::optional<double> ParseNumber(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, which offsets such as "+0.5" start with.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The order of the tests matters: a word with "=" is a setting even if it starts like a cell, and
// a bare word that reads as a cell is a place, not a type. Repeated settings are kept in order.
Entry ParseEntry(int line, const std::string& kind, const Words& words) {
    Entry entry{line, kind};
    for (const std::string& word : words) {
        if (const size_t equals = word.find('='); equals != word.npos) {
            entry.settings.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        } else if (const std::optional<Point> place = ParsePlace(word)) {
            entry.places.push_back(*place);
        } else {
            entry.settings.emplace_back("type", word);
        }
    }
    return entry;
}

// A line has to fit its form exactly: "chapter" with two words after it falls through to the
// entries.
void ParseLine(LevelSource& level, int line, const std::string& first, const Words& rest) {
    if (const std::optional<double> row = ParseNumber(first)) {
        level.map.AddRow(static_cast<int>(*row), rest);
    } else if (first == "idea") {
        level.idea = fmt::format("{}", fmt::join(rest, " "));
    } else if (first == "chapter" && rest.size() == 1) {
        level.chapter = rest[0];
    } else if (first == "wings" && rest.size() == 1) {
        // Has to come before the rows, whose expected length AddRow works out from it.
        level.map.wings = static_cast<int>(ParseNumber(rest[0]).value());
    } else if (rest.size() >= 2 && rest[0] == "is") {
        // "t is Tree Bush" gives t the list Tree, Bush; a later line for t replaces it.
        level.legend[first].assign(rest.begin() + 1, rest.end());
    } else {
        level.entries.push_back(ParseEntry(line, first, rest));
    }
}

}  // namespace

// "h7+0.5,-1" splits into the cell h7 at (0, 3.7) and the offset (0.5, -1), which gives (0.5,
// 2.7). Without a comma the offset is sideways only.
std::optional<Point> ParsePlace(std::string_view word) {
    const size_t sign = word.find_first_of("+-");
    const std::optional<Cell> cell = Cell::Parse(word.substr(0, sign));
    if (!cell) return std::nullopt;
    if (sign == word.npos) return cell->Centre();

    const std::string_view offset = word.substr(sign);
    const size_t comma = offset.find(',');
    const std::optional<double> x = ParseNumber(offset.substr(0, comma));
    const std::optional<double> y = comma == offset.npos ? 0. : ParseNumber(offset.substr(comma + 1));
    return x && y ? std::optional(cell->Centre() + Point(*x, *y)) : std::nullopt;
}

LevelSource LevelSource::Parse(std::string name, std::string_view text) {
    LevelSource level{std::move(name)};
    std::istringstream lines{std::string(text)};
    int number = 0;
    // Counting before each read makes the first line number 1.
    for (std::string line; ++number, std::getline(lines, line);) {
        const Words words = SplitWords(line);
        try {
            if (!words.empty()) ParseLine(level, number, words[0], {words.begin() + 1, words.end()});
        } catch (const std::exception& fault) {
            throw std::runtime_error(fmt::format("line {}: {}", number, fault.what()));
        }
    }
    if (level.idea.empty() || level.chapter.empty()) throw std::runtime_error("a level needs an idea and a chapter");
    return level;
}

}  // namespace tools
