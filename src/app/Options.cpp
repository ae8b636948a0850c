/*
 * Turns the command line into Options. The parser holds references into `options` and writes the
 * values there as it reads them, so a mistake can leave some already set. ParseCommandLine returns
 * nothing when the program should go on, and an exit code otherwise.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "engine/window/Display.h"
#include "platform/Product.h"

namespace game {
namespace {

constexpr IVec2 kPhoneSize{540, 960};
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;
constexpr int kUsageExitCode = 2;

// Needs the whole text to match: "1280x720" passes, "1280x720p" fails because the "p" is left
// over, and "100x720" fails because 100 is below the shortest side. The error is one of CLI11's
// parse errors, so ParseCommandLine catches it and prints it.
IVec2 ParseSize(const std::string& text) {
    IVec2 size{0};
    char separator = 0;
    std::istringstream stream(text);
    const bool readable = stream >> size.x >> separator >> size.y && separator == 'x' && stream.eof();
    if (!readable || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw CLI::ValidationError("--window",
                                   fmt::format("\"{}\" is not a size such as 1280x720, with sides of {} to {}", text,
                                               kShortestSide, kLongestSide));
    }
    return size;
}

void AddGameOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", platform::Product::Name() + " " + platform::Product::Version());
    app.add_option_function<std::string>(
           "--window", [&options](const std::string& text) { options.window = ParseSize(text); },
           "Play in a window of this size")
        ->option_text("WxH");
    app.add_flag("--phone", options.phone, "Behave as a phone does: portrait, touch, and its preference store");
    app.add_option("--scene", options.scene, "Start in this scene")->option_text("NAME");
    app.add_option("--data-dir", options.dataDir, "Keep progress and settings in this folder")->option_text("DIR");
    app.add_option("--settings", options.settings, "Override keys of resources/settings.json")->option_text("FILE");
}

}  // namespace

IVec2 Options::WindowSize() const {
    // A size given with --window wins, even together with --phone.
    return window.value_or(phone ? kPhoneSize : Display::kDefaultSize);
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options,
                                    const std::function<void(CLI::App&)>& addMore) {
    CLI::App app("Huemend: draw the bees a path, and bring the colour back.",
                 std::filesystem::path(argv[0]).filename());
    AddGameOptions(app, options);
    if (addMore) addMore(app);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // In CLI11 Success derives from ParseError, so it has to be caught first; otherwise --help
        // would be reported as a mistake with exit code 2.
        return app.exit(request);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), mistake.what());
        return kUsageExitCode;
    }
}

}  // namespace game
