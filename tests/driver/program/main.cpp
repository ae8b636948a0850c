/// huemend-drive: plays the real game from a script, with no display, as fast as it can.

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "driver/program/Interpreter.h"
#include "driver/program/Monkey.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "platform/Links.h"

namespace driver {
namespace {

/// A folder that is removed with everything in it.
class TemporaryFolder {
public:
    // mkdtemp writes the name it chose over the six X's in _path itself, so Path gives the real
    // folder from here on.
    TemporaryFolder() {
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make the folder " + _path);
    }
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    std::filesystem::path Path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "huemend-XXXXXX";
};

void AddDriverOptions(CLI::App& app, DriverOptions& options) {
    app.description("Plays Huemend from a script, with no display. docs/driver.md lists the script's words.");
    app.add_option("script", options.script, "The script to play")->required()->check(CLI::ExistingFile);
    app.add_option("--level", options.level, "Enter this level as its door does")->option_text("NAME");
    app.add_option("--won", options.progress.won, "Start with this many levels won")->option_text("N");
    // Without allow_extra_args(false) a list option would go on taking the arguments after it, and
    // could swallow the script's name. Several values go into one argument, separated by commas.
    app.add_option("--starless", options.progress.starless, "...these of them without their star")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->option_text("NAME,...");
    app.add_option("--pref", options.progress.preferences, "Start with these preferences")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->option_text("KEY=VALUE,...");
    app.add_option("--fps", options.fps, "Frames a second (60)")->check(CLI::Range(10, 1000))->option_text("N");
    app.add_option("--seed", options.seed, "Seed of the random source (1)")->option_text("N");
    app.add_option("--late", options.late, "Reaction time after each `when`")
        ->check(CLI::NonNegativeNumber)
        ->option_text("SECONDS");
    app.add_option("--monkey", options.monkey, "After the script, play at random and then find the map")
        ->option_text("SECONDS");
    app.add_flag("--render", options.render, "Draw every frame, not only for shots");
    app.add_option("--record-audio", options.audioFile, "Record what the game plays")->option_text("FILE.wav");
    app.add_flag("--stats", options.stats, "Draw every frame, and print timings as a last line of JSON");
    app.add_flag("--stored-window-mode", options.storedWindowMode,
                 "Start in the window mode the settings stored, as the game does without --window");
    app.add_flag("--log", options.log, "Print the game's log and its changes of state, with the time");
    // This one has no delimiter, so the text may hold commas; the option is repeated for each
    // further error.
    app.add_option("--expect-error", options.expectedErrors, "An error that the game must log once (repeatable)")
        ->allow_extra_args(false)
        ->option_text("TEXT");
}

// The session and the interpreter live outside the try block because the handler asks both of them
// to explain the failure. What their constructors throw goes on to main instead. The session keeps
// a reference to the options, which therefore have to outlive it.
bool PlayScript(const DriverOptions& options) {
    Session session(options);
    Interpreter interpreter(session, options.late);
    try {
        session.Start();
        interpreter.Run(options.script);
        if (options.monkey > 0.f) {
            Monkey monkey(session, options.seed);
            monkey.Play(options.monkey);
            monkey.FindTheMap();
        }
        // Quitting is part of the run: an exception on the way out fails it like one from the
        // script.
        session.Quit();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}FAILED: {}\n{}", interpreter.Where(), failure.what(), session.Describe());
        return false;
    }
    // Timings are printed after a run that succeeded, when the game has already quit, which makes
    // them the last line.
    if (options.stats) fmt::print("{}\n", session.ReportStats());
    return true;
}

// Takes a copy of the options, as it fills in the data folder and hands the game's part to
// ConfigurePlatform. The temporary folder is declared first, so it is removed after PlayScript has
// returned and its session is gone. It is made even when the options name a data folder, and then
// stays unused.
bool Drive(DriverOptions options) {
    using namespace engine;
    const TemporaryFolder freshData;
    if (options.game.dataDir.empty()) options.game.dataDir = freshData.Path();
    Log::SetConsoleEnabled(false);
    Resources::AddRoot(Resources::ProjectFolder() / "tests" / "resources");
    Resources::AddRoot(Resources::ProjectFolder() / "build" / "test-data");
    game::ConfigurePlatform(options.game);
    // A link that the game opens ends up as a line in the log, and no browser comes up during a
    // run.
    platform::Links::SetOpener([](const std::string& url) { Log::Info("[Driver] Would open {}", url); });
    // Seeding comes before the session is made, so that the game's random draws start from the
    // same point for the same seed.
    Random::Seed(options.seed);
    return PlayScript(options);
}

}  // namespace
}  // namespace driver

int main(int argc, char** argv) {
    driver::DriverOptions options;
    const auto addOptions = [&options](CLI::App& app) { driver::AddDriverOptions(app, options); };
    // The callback fills the same options that Drive receives below. An exit code means that the
    // command line has settled the matter, and no game is started.
    if (const std::optional<int> exitCode = game::ParseCommandLine(argc, argv, options.game, addOptions)) {
        return *exitCode;
    }
    // PlayScript reports its own failures and returns false. What arrives here was thrown earlier,
    // while the folder, the platform or the session was being set up.
    try {
        return driver::Drive(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "huemend-drive: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
