/// The files that the authoring tools write: where they go, how they are numbered, and how a failure is told.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace game::ToolFiles {

/// Beside the working folder: the painter's and saver's output, and the screenshot taker's pictures.
std::filesystem::path WorkFolder();
std::filesystem::path ScreenshotFolder();

/// The largest number that begins a run of digits in the name of a file in `folder`, or -1 for none and for a folder
/// that is not there. Only the names count, never the folders above them.
int GetLastFileNumber(const std::filesystem::path& folder);

/// Writes the whole text, making the folders above it. The reason for a failure, or nothing.
std::optional<std::string> WriteText(const std::filesystem::path& file, std::string_view text);
/// The whole file, or the reason why not.
struct ReadResult {
    std::optional<std::string> text;
    std::string failure;
};
ReadResult ReadText(const std::filesystem::path& file);

/// A name that a designer typed is a level's only if it stays in the level folder: letters, digits, '-', '_', '.'
/// and spaces, no leading dot, at most 64 characters.
bool IsLevelName(std::string_view name);

}  // namespace game::ToolFiles
