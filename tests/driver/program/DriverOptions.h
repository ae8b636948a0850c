/// The driver's command line: the game's options, and its own.
#pragma once

#include <string>
#include <vector>

#include "app/Options.h"
#include "driver/program/SavedProgress.h"

namespace driver {

struct DriverOptions {
    game::Options game;
    std::filesystem::path script;
    std::string level;  ///< Entered as its door enters it, locked or not.
    SavedProgress progress;
    int fps = 60;
    unsigned seed = 1;
    float late = 0.f;    ///< Seconds of reaction time after each `when`.
    float monkey = 0.f;  ///< Seconds of random play after the script.
    bool render = false;
    bool stats = false;
    bool log = false;
    bool storedWindowMode = false;  ///< Start full screen or not as the settings say, as the game does on a desktop.
    std::filesystem::path audioFile;
    /// Parts of error lines that the game must log, each exactly once. Any other error still fails the run.
    std::vector<std::string> expectedErrors;
};

}  // namespace driver
