/*
 * Fills in CSS variables by plain text replacement. Declare stores the values and Substitute reads
 * them, so a name has to be declared before the text that uses it. ParsePalettes cuts a style
 * sheet into declaration lists of the form that Declare takes.
 */
#include "atlas/Variables.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace tools {

namespace {

constexpr std::string_view kCall = "var(";
constexpr auto kNowhere = std::string_view::npos;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    // Text of nothing but space has no first character to start from, and gives an empty view.
    return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

/// The position of the bracket that closes the one just before `from`.
size_t ClosingBracket(std::string_view text, size_t from) {
    for (int depth = 1; from < text.size(); ++from) {
        depth += (text[from] == '(') - (text[from] == ')');
        if (depth == 0) return from;
    }
    throw std::runtime_error(fmt::format("unclosed bracket in \"{}\"", text));
}

}  // namespace

std::string Variables::Declare(std::string_view declarations) {
    std::string others;
    std::istringstream list{std::string(declarations)};
    for (std::string item; std::getline(list, item, ';');) {
        const std::string_view declaration = Trim(item);
        const size_t colon = declaration.find(':');
        if (declaration.starts_with("--") && colon != kNowhere) {
            // The value is resolved now, against what is set so far. Later changes to a variable
            // it mentions do not reach it, and a repeated name takes the newest value.
            std::string value = Substitute(Trim(declaration.substr(colon + 1)));
            _values[std::string(Trim(declaration.substr(0, colon)))] = std::move(value);
        } else if (!declaration.empty()) {
            others.append(declaration).append(";");
        }
    }
    return others;
}

std::string Variables::Substitute(std::string_view text) const {
    const size_t call = text.find(kCall);
    if (call == kNowhere) return std::string(text);

    // In "fill:var(--leaf, red)" the call is at 5, `start` is 9 and `end` is 20, which leaves
    // "--leaf, red". Counting brackets lets a fallback hold a var() of its own.
    const size_t start = call + kCall.size(), end = ClosingBracket(text, start);
    const std::string_view arguments = text.substr(start, end - start);
    const size_t comma = arguments.find(',');
    const std::string_view name = Trim(arguments.substr(0, comma));
    const auto found = _values.find(name);
    if (found == _values.end() && comma == kNowhere) throw std::runtime_error(fmt::format("{} is not set", name));

    // The fallback is resolved only when it is needed, so an unset name inside an unused one does
    // not throw.
    const std::string value = found != _values.end() ? found->second : Substitute(Trim(arguments.substr(comma + 1)));
    return std::string(text.substr(0, call)) + value + Substitute(text.substr(end + 1));
}

Palettes ParsePalettes(std::string css) {
    for (size_t start; (start = css.find("/*")) != kNowhere;) {
        const size_t end = css.find("*/", start);
        // A comment that is never closed takes the rest of the sheet with it.
        css.erase(start, end == kNowhere ? kNowhere : end + 2 - start);
    }
    Palettes palettes;
    std::istringstream rules(css);
    for (std::string selector, body; std::getline(rules, selector, '{') && std::getline(rules, body, '}');) {
        const std::string_view name = Trim(selector);
        if (!name.starts_with('.')) throw std::runtime_error(fmt::format("palette \"{}\" is not a class", name));
        // Rules for the same class add up. The semicolon keeps the last declaration of one apart
        // from the first of the next.
        palettes[std::string(name.substr(1))] += body + ";";
    }
    return palettes;
}

}  // namespace tools
