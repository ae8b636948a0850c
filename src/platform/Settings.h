/// What an operator sets: passwords, service addresses, keys and links, each a named text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::Settings {

/// Replaces all settings with those of a file holding one JSON object.
/// Throws std::runtime_error, naming the file, when it cannot be read.
void Load(const std::filesystem::path& file);

/// Like Load, but keeps the settings that the file does not mention.
void Override(const std::filesystem::path& file);

/// Empty when not set. Numbers and booleans come as their JSON text.
std::string Get(std::string_view key);
void Set(std::string_view key, std::string value);

}  // namespace platform::Settings
