#pragma once
/// Packs sprites into the pages and manifests that the game loads.

#include <filesystem>
#include <vector>

#include "atlas/Sprite.h"
#include "common/AssetCache.h"

namespace tools {

/// Writes Atlas/NAME-N.png and Sprites/Atlas-NAME.json under `output` for each atlas that the sprites name, and
/// deletes those left over from atlases that are gone.
void BuildAtlases(std::vector<SpriteSource> sprites, const std::filesystem::path& output, const AssetCache& cache);

}  // namespace tools
