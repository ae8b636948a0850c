/*
 * Runs the game frame by frame for a script or the monkey and turns errors in its log into
 * failures. Start stores the progress and opens the first scene, PlayFrame advances the game, and
 * Quit closes it and settles the expected errors. Hear receives log messages while the game runs
 * and just records them; the exception comes from the check at the end of a frame, a screenshot or
 * the shutdown. The last states and log lines are kept for Describe.
 */
#include "driver/program/Session.h"

#include <algorithm>
#include <chrono>

#include "driver/program/LevelDoor.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace driver {

using namespace engine;

namespace {

constexpr size_t kLinesKept = 8;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Both the log and the states use this; a ninth line pushes out the oldest.
void Keep(std::deque<std::string>& latest, std::string line) {
    latest.push_back(std::move(line));
    if (latest.size() > kLinesKept) latest.pop_front();
}

}  // namespace

Session::Session(const DriverOptions& options)
    : _options(options),
      _expectedCounts(options.expectedErrors.size()),
      _listener([this](Log::Level level, std::string_view message) { Hear(level, message); }),
      _window(options.game.WindowSize()),
      _application(_window),
      _hands(options.game.phone) {
    if (!options.audioFile.empty()) _recorder.emplace(options.audioFile);
    if (options.render || options.stats) _application.GetGraphics();
}

void Session::Start() {
    // Stored before the scene is chosen and started, so that the game begins with this progress in
    // place.
    _options.progress.Store();
    if (_options.storedWindowMode) _application.FollowStoredWindowMode();
    _application.Start(_options.level.empty() ? _options.game.scene : OpenLevelDoor(_options.level));
    Scenes::OnLoaded().Subscribe(this, [this](Scene&) { _loading = true; });
    PlayFrame();
}

void Session::PlayFrame() {
    // Once the game has asked to quit, neither its frame nor the checks run; just the count goes
    // on.
    if (World::IsQuitRequested()) return void(++_frames);

    // Takes up a load reported since the last frame and clears the flag for the next one.
    Stats::Frame frame{.loadedScene = std::exchange(_loading, false)};
    const auto draw = [&] {
        if (!_options.render && !_options.stats) return;
        Graphics& graphics = _application.GetGraphics();
        frame.drawMs = Milliseconds([&graphics] {
            graphics.DrawFrame();
            graphics.Finish();
        });
        frame.drawCalls = graphics.DrawCalls();
    };
    const double wholeMs = Milliseconds([&] { _application.RunFrame(FrameSeconds(), draw); });
    // Drawing happens inside RunFrame, so it is taken off: 9 ms in all with 6 ms of drawing leaves
    // 3 ms of logic.
    frame.logicMs = wholeMs - frame.drawMs;
    // A load during this frame marks it too. The flag stays set, so the following frame is marked
    // as well.
    frame.loadedScene |= _loading;
    if (_options.stats) _stats.Add(frame);

    ++_frames;
    // Comes before the check for errors, so that a state entered in the failing frame still shows
    // in Describe.
    NoteState();
    RequireNoErrors();
}

void Session::Play(float seconds) {
    // Rounds to the nearest whole frame: with frames of 0.02 s, 0.009 s plays none and 0.011 s
    // plays one.
    for (long frames = std::lround(seconds / FrameSeconds()); frames > 0; --frames) PlayFrame();
}

void Session::Quit() {
    _hands.CloseWindow();
    // Gives the game a frame to react to the closing window. The checks follow the shutdown
    // because errors logged there count too.
    PlayFrame();
    _application.Quit();
    RequireNoErrors();
    RequireExpectedErrors();
}

void Session::SaveScreenshot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    _application.GetGraphics().CaptureScreen().SavePng(file);
    RequireNoErrors();
}

std::string Session::ReportStats() {
    return _stats.Report(Scenes::LongestLoadMs(), _application.GetGraphics().MeasureLayerMs());
}

std::string Session::Describe() const {
    return fmt::format("  at {:.2f} s, {}, in [{}]{}\n  states: {}\n  end of the log:\n    {}\n", Seconds(),
                       NameOf(_state), fmt::join(Eyes::LoadedScenes(), ", "),
                       World::IsQuitRequested() ? ", after the game quit" : "", fmt::join(_states, ", "),
                       fmt::join(_logTail, "\n    "));
}

void Session::Hear(Log::Level level, std::string_view message) {
    const char* kind = level == Log::Level::Error ? "error: " : level == Log::Level::Warning ? "warning: " : "";
    std::string line = fmt::format("{:.2f} {}{}", Seconds(), kind, message);
    if (_options.log) fmt::print(stderr, "{}\n", line);
    Keep(_logTail, std::move(line));
    // IsExpected also counts, so it is asked before looking at _firstError; otherwise expected
    // errors after a first failure would go uncounted. Later unexpected errors do not replace the
    // first.
    if (level == Log::Level::Error && !IsExpected(message) && !_firstError) _firstError = message;
}

void Session::NoteState() {
    const State state = Eyes::CurrentState();
    // Stores the new state while comparing with the old one, so only changes are noted.
    if (std::exchange(_state, state) == state) return;
    Keep(_states, fmt::format("{} at {:.2f}", NameOf(state), Seconds()));
    if (_options.log) fmt::print(stderr, "{:.2f} == {}\n", Seconds(), NameOf(state));
}

void Session::RequireNoErrors() const {
    if (_firstError) throw std::runtime_error("the game logged an error: " + *_firstError);
}

bool Session::IsExpected(std::string_view error) {
    const auto holds = [error](const std::string& part) { return error.find(part) != std::string_view::npos; };
    const auto found = std::ranges::find_if(_options.expectedErrors, holds);
    if (found == _options.expectedErrors.end()) return false;
    // An error counts for the first part it contains and no other. With "sound" listed before
    // "sound missing", a message holding both raises just the count of "sound".
    ++_expectedCounts[found - _options.expectedErrors.begin()];
    return true;
}

/// Known only once the run is over: an error that came twice is no reason to stop before then.
void Session::RequireExpectedErrors() const {
    for (size_t i = 0; i < _expectedCounts.size(); ++i) {
        const std::string& expected = _options.expectedErrors[i];
        if (_expectedCounts[i] == 0) throw std::runtime_error("the game never logged the expected error: " + expected);
        if (_expectedCounts[i] > 1) {
            throw std::runtime_error(
                fmt::format("the game logged the expected error {} times, not once: {}", _expectedCounts[i], expected));
        }
    }
}

}  // namespace driver
