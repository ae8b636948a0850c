/// Finds the game's files by resource path, such as "Prefabs/UI/Button". A path that leaves the folder is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace engine {

/// A resource is missing or says something wrong. The message names the file and the fault.
struct ResourceError : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace Resources {

/// The source tree that the program was built in; empty for an installed game.
const std::filesystem::path& ProjectFolder();

/// Searches `folder` before the game's own folders. Tests bring their own scenes this way.
void AddRoot(const std::filesystem::path& folder);

/// True for a relative path that stays inside the resource folder.
bool IsSafePath(std::string_view path);

/// The file `path` + `extension` (such as ".png"), if there is one.
std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension = "");

/// The file's contents. With no `extension`, the path is tried as it is and then as .json, .csv, .xml and .txt.
std::optional<std::string> ReadText(std::string_view path, std::string_view extension = "");

/// Parses `path`.json, in which comments are allowed. Throws `ResourceError`.
Json ReadJson(std::string_view path);

/// The sorted resource paths, without extension, of all such files in and below `folder`.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Resources
}  // namespace engine
