/*
 * Merges the JSON files of a folder into one table of words, and fills patterns in with values.
 * Expand walks a pattern recursively: an unset variable comes back as null, and the list or object
 * around it then drops that item.
 */
#include "level/Kit.h"

#include "common/Files.h"

namespace tools {
namespace {

// True when the whole string is one variable; "${speed}" is left to Interpolate.
bool IsVariable(const Json& pattern) {
    if (!pattern.is_string()) return false;
    const auto& text = pattern.get_ref<const std::string&>();
    return text.starts_with('$') && !text.starts_with("${");
}

std::string Interpolate(std::string text, const Variables& variables) {
    for (size_t start; (start = text.find("${")) != text.npos;) {
        const size_t end = text.find('}', start);
        const std::string name = text.substr(start + 2, end - start - 2);
        const auto found = variables.find(name);
        // A null value counts as missing here, since text has no way to leave a part out.
        if (end == text.npos || found == variables.end() || found->second.is_null()) {
            throw std::runtime_error("the setting \"" + name + "\" is missing");
        }
        text.replace(start, end - start + 1,
                     found->second.is_string() ? found->second.get<std::string>() : found->second.dump());
    }
    return text;
}

}  // namespace

Kit::Kit(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : FindFiles(folder, ".json")) {
        try {
            // A word that an earlier file also defined is replaced whole, not merged.
            _words.update(Json::parse(ReadFile(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
        } catch (const Json::exception& fault) {
            throw std::runtime_error(file.string() + ": " + fault.what());
        }
    }
}

const Json& Kit::Word(const std::string& word) const {
    // The const operator[] below requires that the key exists.
    if (!_words.contains(word)) throw std::runtime_error("unknown word \"" + word + "\"");
    return _words[word];
}

Json Kit::Expand(const Json& pattern, const Variables& variables) {
    if (IsVariable(pattern)) {
        const auto found = variables.find(pattern.get<std::string>().substr(1));
        // The value keeps its type: with speed at 4, "$speed" becomes the number 4 and "${speed}"
        // the text "4".
        return found == variables.end() ? Json() : found->second;
    }
    if (pattern.is_string()) return Interpolate(pattern.get<std::string>(), variables);
    if (!pattern.is_structured()) return pattern;

    Json expanded(pattern.type());
    for (const auto& [key, item] : pattern.items()) {
        Json value = Expand(item, variables);
        // Only a variable's null is dropped; a null written out in the pattern stays.
        if (value.is_null() && IsVariable(item)) continue;
        if (pattern.is_array()) {
            expanded.push_back(std::move(value));
        } else {
            expanded[Interpolate(key, variables)] = std::move(value);
        }
    }
    return expanded;
}

}  // namespace tools
