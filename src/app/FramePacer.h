/// Measures the real time between frames, and keeps them from coming faster than anyone can see.
#pragma once

#include <chrono>
#include <optional>

namespace game {

class FramePacer {
public:
    /// Sleeps off what is left of a frame at `maxRate` frames a second, and returns the seconds the frame lasted.
    /// The first frame comes at once and lasts no time, so the window shows the first scene as it starts: mostly
    /// faded out, which costs little to draw, while what it fades in to is read during the frames that follow.
    float EndFrame(float maxRate);

private:
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> _frameStart;
};

}  // namespace game
