/*
 * Builds resource names as plain text and folder paths from the working folder, without checking
 * that they exist on disk.
 */
#include "core/tools/Paths.h"

#include "core/tools/TextTools.h"

namespace game::Paths {
namespace {

constexpr std::string_view kAssetPrefix = "Assets/Resources/";

}  // namespace

std::string GetLevelResourceFilename(std::string_view level) {
    // The extension goes wherever it occurs, not just at the end: "a.json.json" gives "Levels/a".
    return level.empty() ? "" : "Levels/" + TextTools::RemoveAll(level, ".json");
}

std::string ConvertAssetPath(std::string_view assetPath) {
    if (assetPath.starts_with(kAssetPrefix)) assetPath.remove_prefix(kAssetPrefix.size());
    // Cuts at the last dot; without one, rfind gives npos and the whole text stays.
    return std::string(assetPath.substr(0, assetPath.rfind('.')));
}

std::filesystem::path GetResourceDirectory() {
    return std::filesystem::current_path() / "Assets" / "Resources";
}

std::filesystem::path GetResourcePath(std::string_view subpath) {
    return GetResourceDirectory() / subpath;
}

std::filesystem::path GetTextureDirectory() {
    return GetResourceDirectory() / "Textures";
}

std::filesystem::path GetEnvTextureDirectory() {
    return GetTextureDirectory() / "Env";
}

}  // namespace game::Paths
