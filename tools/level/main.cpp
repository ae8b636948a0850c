/// huemend-level: derives levels from their source files, and answers a designer's questions about them.

#include <fmt/format.h>

#include <atomic>
#include <span>
#include <thread>

#include "common/AssetCache.h"
#include "common/Files.h"
#include "common/SvgRenderer.h"
#include "level/GroundPainter.h"
#include "level/SceneWriter.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using Arguments = std::span<const std::string>;

/// What a 4K screen shows.
constexpr int kLevelPixelsPerUnit = 54;
/// Islands are wider, and a menu has several loaded at once.
constexpr int kIslandPixelsPerUnit = 40;
// In world units a second; PrintPath divides a path's length by it.
constexpr double kBeeSpeed = 6.;
/// Raised whenever the way a ground picture is drawn or stored changes, so that the cache makes it anew.
constexpr std::string_view kGroundVersion = "ground: unfiltered at deflate level 9";

constexpr char kUsage[] = R"(usage: huemend-level build RESOURCES OUTPUT FILE.level|FILE.island...
       huemend-level words RESOURCES    lists what a level's source may place
       huemend-level draw PLACE...      prints the driver's line for a path, and when a bee reaches each place
)";

// Stores the ground's picture by way of the cache, then writes the sprite record that tells where
// the picture lies and how large it is.
void WriteGround(const LevelSource& level, int pixelsPerUnit, const fs::path& textures, const fs::path& output) {
    const Palette palette(ReadFile(textures / "Palettes.css"), level.chapter);
    // Rounded to whole pixels: a side of 20.3 units at 54 pixels each comes to 1096.2, so 1096.
    const glm::ivec2 size(glm::round(GroundSize(level.map) * static_cast<double>(pixelsPerUnit)));
    const std::string svg = PaintGround(level, palette, Stamps(textures, level.chapter));
    const std::string page = "Ground/" + level.name + ".png";
    // The key holds the whole SVG besides the version, page and scale, so a change to the map,
    // palette or stamps that alters the drawing also alters the key.
    AssetCache().Derive(fmt::format("{} {} {} {}", kGroundVersion, page, pixelsPerUnit, svg), output,
                        [&](const fs::path& folder) {
                            fs::create_directories((folder / page).parent_path());
                            RenderSvg(svg, size.x, size.y).SavePng(folder / page);
                        });
    // The sprite covers its whole page and pivots on its middle. The record is written outside the
    // cache's callback, so it doesn't depend on whether the picture had to be drawn.
    const Json sprite{{"page", page},
                      {"rect", {0, 0, size.x, size.y}},
                      {"pivot", {0.5, 0.5}},
                      {"pixelsPerUnit", pixelsPerUnit},
                      {"border", {0, 0, 0, 0}}};
    WriteFile(output / "Sprites" / ("Ground-" + level.name + ".json"),
              Json{{"Textures/Ground/" + level.name, sprite}}.dump());
}

// Only the extension ".island" makes an island; a file with any other extension is treated as a
// level. The file's stem is passed on as the name.
void Derive(const fs::path& file, const Kit& kit, const fs::path& textures, const fs::path& output) {
    const LevelSource source = LevelSource::Parse(file.stem(), ReadFile(file));
    const bool isIsland = file.extension() == ".island";
    if (isIsland) {
        WriteFile(output / "Prefabs" / "Islands" / (source.name + ".json"), WriteIsland(source, kit).dump(1));
    } else {
        WriteFile(output / "Scenes" / "Levels" / (source.name + ".json"), WriteScene(source, kit).dump(1));
    }
    WriteGround(source, isIsland ? kIslandPixelsPerUnit : kLevelPixelsPerUnit, textures, output);
}

// Shares the files among one worker per hardware thread. They all read the same kit, and one bad
// file doesn't keep the others from being built.
int Build(const fs::path& resources, const fs::path& output, Arguments files) {
    const Kit kit(resources / "LevelKit");
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        // The atomic increment gives each index to one worker only. With 3 files and 8 workers,
        // indices 0 to 2 are built, and whoever draws 3 or more stops.
        for (size_t i; (i = next++) < files.size();) {
            try {
                Derive(files[i], kit, resources / "Textures", output);
            } catch (const std::exception& fault) {
                // Faults must be caught inside the worker, since an exception that leaves a
                // thread's function ends the whole process.
                fmt::print(stderr, "{}: {}\n", files[i], fault.what());
                failed = true;
            }
        }
    };
    // hardware_concurrency() may return 0 when the number is unknown, and without a worker nothing
    // would be built.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so this waits for all the work. It has to come before
    // `failed` is read.
    workers.clear();
    return failed;
}

int ListWords(const fs::path& resources) {
    const Kit kit(resources / "LevelKit");
    for (const auto& [word, definition] : kit.Words().items()) {
        fmt::print("{}: {}\n", word, definition.value("about", ""));
        if (definition.contains("settings")) fmt::print("    {}\n", definition["settings"].dump());
    }
    return 0;
}

// Builds both output lines in one pass, keeping a running length from the first place to the
// current one.
int PrintPath(Arguments places) {
    std::string draw = "draw", times;
    std::optional<Point> previous;
    double length = 0;
    for (const std::string& name : places) {
        const std::optional<Point> place = ParsePlace(name);
        if (!place) throw std::runtime_error(name + " is not a place");
        // The first place is measured from itself and adds 0. Steps of 3 and then 6 units give
        // 0.00s, 0.50s and 1.50s.
        length += glm::distance(previous.value_or(*place), *place);
        previous = place;
        draw += fmt::format("  {:.4g} {:.4g}", place->x, place->y);
        times += fmt::format(" {} {:.2f}s", name, length / kBeeSpeed);
    }
    fmt::print("#{}; {:.1f} long\n{}\n", times, length, draw);
    return 0;
}

// Each test checks the count before it looks at an argument. A build with no files is accepted;
// anything unrecognised prints the usage and returns 2.
int Run(Arguments arguments) {
    if (arguments.size() >= 3 && arguments[0] == "build")
        return Build(arguments[1], arguments[2], arguments.subspan(3));
    if (arguments.size() == 2 && arguments[0] == "words") return ListWords(arguments[1]);
    if (arguments.size() >= 2 && arguments[0] == "draw") return PrintPath(arguments.subspan(1));
    fmt::print(stderr, kUsage);
    return 2;
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until Run returns, which keeps the span over it valid
        // throughout.
        return tools::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& fault) {
        fmt::print(stderr, "huemend-level: {}\n", fault.what());
        return 1;
    }
}
