#pragma once
/// Whole-file reading and writing for the build steps. Failures throw, naming the file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

std::string ReadFile(const std::filesystem::path& file);

/// Creates missing folders, and leaves a file that already holds `content` untouched.
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// Every file below `folder`, sorted; only those ending in `extension` (".svg") when one is given.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension = {});

}  // namespace tools
