/// The folder where the program keeps what must outlast a run.
#pragma once

#include <filesystem>

namespace platform::DataFolder {

/// The user's own folder for this program, unless another was set. It need not exist yet.
const std::filesystem::path& Get();

/// Chosen before anything reads a preference.
void Set(const std::filesystem::path& folder);

}  // namespace platform::DataFolder
