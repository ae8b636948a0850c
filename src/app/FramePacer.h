/// Measures the real time between frames, and keeps them from coming faster than anyone can see.
#pragma once

#include <chrono>

namespace game {

class FramePacer {
public:
    /// Sleeps off what is left of a frame at `maxRate` frames a second, and returns the seconds the frame lasted.
    float EndFrame(float maxRate);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _frameStart = Clock::now();
};

}  // namespace game
