/// Runs another program, with no shell in between.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

/// Waits for the program and returns what it printed, which is kept in `log`. Throws with that text if it fails.
std::string RunProgram(std::vector<std::string> arguments, const std::filesystem::path& log);

}  // namespace tools
