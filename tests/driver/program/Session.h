/// One run of the real game, with no display, at a fixed step.
#pragma once

#include <deque>
#include <optional>

#include "app/Application.h"
#include "driver/program/DriverOptions.h"
#include "driver/program/Eyes.h"
#include "driver/program/Hands.h"
#include "driver/program/Stats.h"
#include "engine/audio/WavRecorder.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/window/OffscreenWindow.h"

namespace driver {

class Session : public engine::Referable {
public:
    explicit Session(const DriverOptions& options);

    /// Loads the first scene, or enters the level that the options name.
    void Start();
    /// Throws when the game logs an error during the frame.
    void PlayFrame();
    /// The whole number of frames nearest to that time.
    void Play(float seconds);
    /// Closes the window, as a player would.
    void Quit();

    Hands& GetHands() { return _hands; }
    float FrameSeconds() const { return 1.f / static_cast<float>(_options.fps); }
    double Seconds() const { return static_cast<double>(_frames) / _options.fps; }

    void SaveScreenshot(const std::filesystem::path& file);
    std::string ReportStats();
    /// The time, the states that the game went through, and the end of its log: what a failure is explained with.
    std::string Describe() const;

private:
    void Hear(engine::Log::Level level, std::string_view message);
    void NoteState();
    void RequireNoErrors() const;
    /// Counts the line against the first expected error that it holds. False when it holds none.
    bool IsExpected(std::string_view error);
    /// Each expected error has come exactly once.
    void RequireExpectedErrors() const;

    const DriverOptions& _options;
    long _frames = 0;
    bool _loading = true;  ///< A scene has come in, and the frame that starts it is still to come.
    std::deque<std::string> _logTail, _states;
    std::optional<std::string> _firstError;  ///< The first that was not expected.
    std::vector<int> _expectedCounts;        ///< How often each of the options' expected errors has come.
    State _state = State::Busy;
    Stats _stats;

    engine::Log::Listener _listener;
    std::optional<engine::WavRecorder> _recorder;
    engine::OffscreenWindow _window;
    game::Application _application;
    Hands _hands;
};

}  // namespace driver
