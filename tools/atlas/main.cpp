/// huemend-atlas: turns the SVG drawings into atlases, or into a contact sheet to look at.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "atlas/Atlas.h"
#include "atlas/Drawings.h"
#include "atlas/Preview.h"

// The callbacks hold references to these locals and run inside the parse, so the locals are
// declared first and all the work happens within the try block below. Reaching the end returns 0.
int main(int argc, char** argv) {
    using namespace tools;

    std::filesystem::path textures = "resources/Textures", output;
    std::vector<std::filesystem::path> files;
    PreviewSettings settings;

    CLI::App app("Turns Huemend's SVG drawings into sprites.");
    app.require_subcommand(1);

    CLI::App* build = app.add_subcommand("build", "Write the atlas pages and their manifests");
    // Both subcommands share `textures` and `output`. The default folder counts only for
    // `preview`, since here the option is required.
    build->add_option("textures", textures, "The folder of drawings")->required();
    build->add_option("output", output, "The folder of derived data")->required();
    build->callback([&] { BuildAtlases(Drawings(textures).AllSprites(), output, AssetCache()); });

    CLI::App* preview = app.add_subcommand("preview", "Draw the sprites of some files on one PNG");
    preview->add_option("output", output, "The PNG to write")->required();
    // The first path is the output and the rest are drawings: "preview sheet.png a.svg b.svg"
    // reads two files and writes sheet.png.
    preview->add_option("files", files, "SVG files")->required();
    preview->add_option("--textures", textures, "The folder of drawings")->capture_default_str();
    preview->add_option("--background", settings.background, "An SVG colour")->capture_default_str();
    preview->add_option("--zoom", settings.zoom, "2.25 is a 4K screen, 0.75 a 720p one")->capture_default_str();
    preview->callback([&] {
        Drawings drawings(textures);
        std::vector<SpriteSource> sprites;
        for (const auto& file : files) std::ranges::move(drawings.SpritesOf(file), std::back_inserter(sprites));
        DrawPreview(std::move(sprites), settings).SavePng(output);
    });

    try {
        // The macro handles CLI11's own parse errors and returns their exit code. What the
        // callbacks throw passes through it to the handler below.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "huemend-atlas: {}\n", error.what());
        return 1;
    }
}
