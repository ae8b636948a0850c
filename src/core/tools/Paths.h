/// Resource names, and the folders that authoring steps write to.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game::Paths {

/// "1-1.json" and "1-1" both give "Levels/1-1". An empty name stays empty.
std::string GetLevelResourceFilename(std::string_view level);

/// "Assets/Resources/Prefabs/Orb.prefab" gives "Prefabs/Orb".
std::string ConvertAssetPath(std::string_view assetPath);

// All under the working folder.
std::filesystem::path GetResourceDirectory();
std::filesystem::path GetResourcePath(std::string_view subpath);
std::filesystem::path GetTextureDirectory();
std::filesystem::path GetEnvTextureDirectory();

}  // namespace game::Paths
