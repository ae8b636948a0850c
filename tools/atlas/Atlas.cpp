/*
 * Turns sprites into atlas pages and the JSON manifests that say where each sprite lies on them.
 * Sprites are grouped by atlas name, and each group is derived in its own thread through the
 * cache, keyed by all that goes into it. Inside a job the sprites are rendered, packed and pasted,
 * and the files are written. Once every job has reported its files, whatever else is left from
 * earlier runs is deleted.
 */
#include "atlas/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <map>
#include <set>

#include "atlas/Packer.h"
#include "common/Files.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

/// Raise this when a change to the code changes the pages or the manifests.
constexpr std::string_view kVersion = "atlas 1, unfiltered pages at deflate level 9";
constexpr int kPageSide = 2048;
/// Pixels of repeated edge around each sprite. Cells also lie on a grid, so three mipmap levels keep sprites apart.
constexpr int kPadding = 4;
// Being 2 to the power of 3, it lets cell edges fall on whole pixels after three halvings.
constexpr int kGrid = 8;
/// The atlas name that asks for a page with nothing else on it and no padding, as a repeating texture needs.
constexpr std::string_view kAlone = "alone";
constexpr std::string_view kManifestPrefix = "Atlas-";

struct Atlas {
    std::vector<SpriteSource> sprites;
    bool padded = true;
};

// Adds the padding on both sides and rounds up to the grid: 50 pixels become 65 / 8 * 8 = 64, and
// 57 become 72.
PixelSize CellSize(const Picture& picture, bool padded) {
    const auto side = [&](int pixels) { return padded ? (pixels + 2 * kPadding + kGrid - 1) / kGrid * kGrid : pixels; };
    return {side(picture.Width()), side(picture.Height())};
}

std::string PageName(const std::string& atlas, int page) {
    return fmt::format("Atlas/{}-{}.png", atlas, page);
}

std::string ManifestEntry(const Sprite& sprite, const std::string& page, int x, int y) {
    return fmt::format(
        R"(  "{}": {{"page": "{}", "rect": [{}, {}, {}, {}], "pivot": [{:.5f}], "pixelsPerUnit": {}, "border": [{}]}})",
        sprite.path, page, x, y, sprite.picture.Width(), sprite.picture.Height(), fmt::join(sprite.pivot, ", "),
        sprite.pixelsPerUnit, fmt::join(sprite.border, ", "));
}

void WriteAtlas(const std::string& name, const Atlas& atlas, const fs::path& folder) {
    std::vector<Sprite> sprites;
    std::vector<PixelSize> cells;
    for (const SpriteSource& source : atlas.sprites) {
        sprites.push_back(RenderSprite(source));
        cells.push_back(CellSize(sprites.back().picture, atlas.padded));
    }
    const Packing packing = Pack(cells, kPageSide);

    std::vector<Picture> pages;
    for (const PixelSize size : packing.pages) pages.emplace_back(size.width, size.height);
    std::vector<std::string> entries;
    const int padding = atlas.padded ? kPadding : 0;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto [page, x, y] = packing.places[i];
        // The crop starts outside the picture, so the padding is part of what is pasted. A sprite
        // 50 wide in a cell of 64 gets 4 pixels on its left and 10 on its right. The manifest
        // entry leaves them out by moving the corner inwards.
        pages[page].Paste(sprites[i].picture.Crop({-padding, -padding, cells[i].width, cells[i].height}), x, y);
        entries.push_back(ManifestEntry(sprites[i], PageName(name, page), x + padding, y + padding));
    }

    for (int page = 0; page < int(pages.size()); ++page) pages[page].SavePng(folder / PageName(name, page));
    WriteFile(folder / "Sprites" / fmt::format("{}{}.json", kManifestPrefix, name),
              fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
}

std::vector<fs::path> DeriveAtlas(const std::string& name, const Atlas& atlas, const fs::path& output,
                                  const AssetCache& cache) {
    // The name belongs in the key because it is part of the file names and of the manifest's text.
    std::string inputs = fmt::format("{} {}\n", kVersion, name);
    for (const SpriteSource& sprite : atlas.sprites) inputs += sprite.Fingerprint();
    return cache.Derive(inputs, output, [&](const fs::path& folder) { WriteAtlas(name, atlas, folder); });
}

std::map<std::string, Atlas> GroupByAtlas(std::vector<SpriteSource> sprites) {
    std::map<std::string, Atlas> atlases;
    std::set<std::string> paths;
    for (SpriteSource& sprite : sprites) {
        // A path is the sprite's key in the manifests, so it may occur only once across all the
        // atlases.
        if (!paths.insert(sprite.path).second) throw std::runtime_error(sprite.path + " is drawn twice");
        const bool alone = sprite.atlas == kAlone;
        std::string name = alone ? sprite.path : sprite.atlas;
        // A slash would put the page in a subfolder. A lone sprite "Env/Sky" thus gets the page
        // Atlas/Env-Sky-0.png.
        std::ranges::replace(name, '/', '-');
        atlases[name].padded = !alone;
        atlases[name].sprites.push_back(std::move(sprite));
    }
    return atlases;
}

// Everything in the Atlas folder counts as ours, but in Sprites only files with the prefix do.
// Paths are compared as written, so both lists have to spell them the same way.
void RemoveStale(const fs::path& output, const std::set<fs::path>& current) {
    std::vector<fs::path> ours = FindFiles(output / "Atlas");
    for (const fs::path& manifest : FindFiles(output / "Sprites")) {
        if (manifest.filename().string().starts_with(kManifestPrefix)) ours.push_back(manifest);
    }
    for (const fs::path& file : ours) {
        if (!current.contains(file)) fs::remove(file);
    }
}

}  // namespace

void BuildAtlases(std::vector<SpriteSource> sprites, const fs::path& output, const AssetCache& cache) {
    const std::map<std::string, Atlas> atlases = GroupByAtlas(std::move(sprites));
    std::vector<std::future<std::vector<fs::path>>> jobs;
    for (const auto& entry : atlases) {
        // The jobs refer to `atlases`, which is declared before them and so outlives them. If one
        // throws, the futures still wait for the rest on the way out, and nothing gets deleted.
        jobs.push_back(
            std::async(std::launch::async, [&] { return DeriveAtlas(entry.first, entry.second, output, cache); }));
    }
    std::set<fs::path> current;
    for (auto& job : jobs) {
        for (const fs::path& file : job.get()) current.insert(file);
    }
    RemoveStale(output, current);
}

}  // namespace tools
