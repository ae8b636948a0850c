/// Reading and writing whole files, in ways that a crash or a full disk cannot turn into lost data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::Files {

bool Exists(const std::filesystem::path& file);

/// None when the file is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file, creating its folder if need be. Whenever the process or the power dies, the file holds either
/// its old or its new contents. A failure is logged and leaves the old file whole.
bool WriteAtomically(const std::filesystem::path& file, std::string_view contents);

/// Keeps a copy of a damaged file beside it, as NAME.damaged-1 or the first higher number that is free, and logs it.
void KeepDamaged(const std::filesystem::path& file);

}  // namespace platform::Files
