#pragma once
/// CSS custom properties ("--leaf: #5cb56b"), which the SVG renderer lacks and so are filled in beforehand.

#include <map>
#include <string>
#include <string_view>

namespace tools {

class Variables {
public:
    /// Takes the custom properties from a declaration list ("--a: 1; fill: red") and returns the rest of it.
    std::string Declare(std::string_view declarations);

    /// Replaces each `var(--name)` and `var(--name, fallback)`. An unset name with no fallback throws.
    std::string Substitute(std::string_view text) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

/// The declaration list of each ".Name { ... }" rule in a style sheet.
using Palettes = std::map<std::string, std::string>;
Palettes ParsePalettes(std::string css);

}  // namespace tools
