/// What can be chosen on the game's command line.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/Prelude.h"

namespace CLI {
class App;
}

namespace game {

struct Options {
    std::optional<IVec2> window;
    bool phone = false;
    std::string scene;  ///< Empty for the game's own first scene.
    std::filesystem::path dataDir;
    std::filesystem::path settings;

    /// The size asked for, or one that suits the kind of device.
    IVec2 WindowSize() const;
};

/// Fills `options` from the command line. Returns the exit code when the program should stop here: after --help or
/// --version, or a mistake, which it explains in one line. `addMore` declares a program's own options.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options,
                                    const std::function<void(CLI::App&)>& addMore = {});

}  // namespace game
