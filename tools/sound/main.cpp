/// The build step that renders the scores and effect recipes as clips.

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "common/AssetCache.h"
#include "common/Files.h"
#include "sound/RecipeBook.h"
#include "sound/Score.h"
#include "sound/Studio.h"

namespace tools {
namespace {
namespace fs = std::filesystem;

std::vector<Recipe> ReadRecipes(const fs::path& folder) {
    std::vector<Recipe> all;
    for (const fs::path& file : FindFiles(folder)) {
        try {
            std::vector<Recipe> recipes;
            // The path inside the folder, less its extension, prefixes the clip names:
            // forest/day.abc gives forest/day/Melody1. Files that are neither .abc nor .json add
            // no recipes.
            const fs::path name = file.lexically_relative(folder).replace_extension();
            if (file.extension() == ".abc") recipes = ReadScore(ReadFile(file), name);
            if (file.extension() == ".json") recipes = ReadRecipeBook(ReadFile(file));
            all.insert(all.end(), recipes.begin(), recipes.end());
        } catch (const std::exception& error) {
            // Adds the file's path, as main prints nothing but the message.
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    return all;
}

/// Renders on every core, reports each failure, and says whether there was none.
bool RenderAll(const std::vector<Recipe>& recipes, const fs::path& soundFont, const fs::path& output) {
    const AssetCache cache;
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> allRendered = true;
    const auto work = [&] {
        // One per worker, because a studio reuses fixed file names such as result.f32 in its
        // folder.
        const Studio studio(soundFont);
        // The atomic increment gives each index to one worker only. With 3 recipes and 2 workers,
        // 0 to 2 are rendered, then 3 and 4 end the loops.
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            const Recipe& recipe = recipes[i];
            try {
                cache.Derive(studio.Inputs(recipe), output,
                             [&](const fs::path& folder) { studio.Record(recipe, folder / (recipe.name + ".ogg")); });
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", recipe.name, error.what());
                allRendered = false;
            }
        }
    };
    // hardware_concurrency may return 0, and without a worker nothing would be rendered.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Rethrows what escaped a worker, such as a studio that could not make its folder. The
    // remaining futures then wait for their threads when destroyed, before the variables these
    // share.
    for (auto& worker : workers) worker.get();
    return allRendered;
}

// Paths are compared by spelling, so both sides must start from the same `output`. With no
// recipes, every .ogg file found there goes.
void RemoveClipsWithoutRecipe(const std::vector<Recipe>& recipes, const fs::path& output) {
    std::set<fs::path> wanted;
    for (const Recipe& recipe : recipes) wanted.insert(output / (recipe.name + ".ogg"));
    for (const fs::path& clip : FindFiles(output, ".ogg")) {
        if (!wanted.contains(clip)) fs::remove(clip);
    }
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: huemend-sound SCORES_FOLDER SOUND_FONT OUTPUT_FOLDER");
    const std::vector<tools::Recipe> recipes = tools::ReadRecipes(argv[1]);
    // After a failure, stop before any old clip is removed.
    if (!tools::RenderAll(recipes, argv[2], argv[3])) return EXIT_FAILURE;
    tools::RemoveClipsWithoutRecipe(recipes, argv[3]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
