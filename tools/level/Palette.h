/// One chapter's colours, from the same style sheet that the drawings use.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace tools {

/// Red, green and blue from 0 to 255.
using Rgb = glm::dvec3;

std::string ToHex(Rgb colour);
/// Towards white for a positive amount, and towards the art's violet shade for a negative one; at most 1 either way.
Rgb Shade(Rgb colour, double amount);

class Palette {
public:
    /// Throws when the sheet has no such class.
    Palette(std::string_view styleSheet, const std::string& chapter);

    /// The colour `--name`. Throws when there is none.
    Rgb operator[](const std::string& name) const;

private:
    std::string _declarations;
};

}  // namespace tools
