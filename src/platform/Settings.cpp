/*
 * Keeps the settings in one map for the whole process, which Load empties and Override fills
 * through Set.
 */
#include "platform/Settings.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Json.h"
#include "platform/storage/Files.h"

namespace platform::Settings {
namespace {

std::map<std::string, std::string, std::less<>> values;

}  // namespace

void Load(const std::filesystem::path& file) {
    // If the file then cannot be used, no settings are left, whereas a failed Override changes
    // nothing.
    values.clear();
    Override(file);
}

void Override(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw std::runtime_error("Cannot read the settings file " + file.string());
    // The parser's own message quotes the text it stumbled on, which may be a password.
    const auto settings = engine::Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // Malformed text parses to a discarded value, which is no object either, so it ends here too.
    if (!settings.is_object()) throw std::runtime_error(file.string() + " does not hold a JSON object");
    for (const auto& [key, value] : settings.items()) {
        // 5 becomes "5", true becomes "true", and null becomes an empty text, which Get cannot
        // tell from a missing key.
        Set(key, value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump());
    }
}

std::string Get(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

void Set(std::string_view key, std::string value) {
    values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace platform::Settings
