/// The words that a level's source may use, read from resources/LevelKit, and the scene objects that each stands for.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace tools {

using Json = nlohmann::ordered_json;
using Variables = std::map<std::string, Json>;

/// Each word is {"about": "...", "name": "Orb", "places": 1, "settings": {"speed": 4}, "objects": [...]}.
/// A "lift" raises its places by that many world units.
/// With "gathers": {"fences": "Fence"}, that setting defaults to all the earlier objects, under the same parent, whose
/// word's name is "Fence".
/// In its objects, "$speed" stands for that value and "${speed}" for its text within a longer string or a key.
/// A member or list item whose value is null or unset is left out, so the template's own value holds.
class Kit {
public:
    explicit Kit(const std::filesystem::path& folder);

    /// Throws for an unknown word.
    const Json& Word(const std::string& word) const;
    const Json& Words() const { return _words; }

    static Json Expand(const Json& pattern, const Variables& variables);

private:
    Json _words = Json::object();
};

}  // namespace tools
