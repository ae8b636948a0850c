/*
 * Turns a script file into lines of words and converts those words on demand. ReadScript drops
 * lines without words and keeps the file, number and text of the others, so that Describe can
 * point at a failing one.
 */
#include "driver/program/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace driver {
namespace {

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    // A # counts just at the start of a word: a#b stays whole, and so does a quoted "#5".
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

}  // namespace

float Line::Number(size_t index) const {
    const std::string& word = arguments.at(index);
    float value = 0.f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "1.5s" is refused. The last test is needed because
    // from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
    }
    return value;
}

float Line::Seconds(size_t index, float fallback) const {
    const float seconds = index < arguments.size() ? Number(index) : fallback;
    if (seconds < 0.f) throw std::runtime_error("a time cannot be negative");
    return seconds;
}

std::string Line::Rest(size_t index) const {
    // The index may equal the number of arguments, which gives an empty string, but must not
    // exceed it.
    return fmt::format("{}", fmt::join(arguments.begin() + static_cast<long>(index), arguments.end(), " "));
}

std::string Line::Describe() const {
    return fmt::format("{}:{}: {}", file.string(), number, text);
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On some platforms a directory opens like a file, hence the second test.
    if (!stream || std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("cannot read the script {}", file.string()));
    }
    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Counted before empty lines are dropped, so that numbers match the file.
        ++number;
        const std::vector<std::string> words = SplitWords(text);
        if (!words.empty()) lines.push_back({file, number, text, words.front(), {words.begin() + 1, words.end()}});
    }
    return lines;
}

}  // namespace driver
