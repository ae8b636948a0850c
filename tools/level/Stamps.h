/// The hand-drawn details of one chapter's ground, from resources/Textures/Tiles/.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tools {

/// Stamps come in sets of alternatives, such as "paving" or "flower".
class Stamps {
public:
    /// Throws when the chapter's drawing is missing, is faulty or lacks a set.
    Stamps(const std::filesystem::path& textures, const std::string& chapter);

    /// SVG that defines every stamp, each drawn around its origin in the art's units.
    const std::string& Definitions() const { return _definitions; }

    /// The id of one of a set's stamps, for a `roll` from 0 up to but not including 1.
    std::string Pick(const std::string& set, double roll) const;

private:
    std::string _definitions;
    std::map<std::string, int> _counts;
};

}  // namespace tools
