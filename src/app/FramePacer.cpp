/*
 * Spaces frames by sleeping until a deadline counted from the start of the last one.
 */
#include "app/FramePacer.h"

#include <thread>
#include <utility>

namespace game {

float FramePacer::EndFrame(float maxRate) {
    using Seconds = std::chrono::duration<float>;
    if (!_frameStart) {
        _frameStart = Clock::now();
        return 0.f;
    }
    std::this_thread::sleep_until(*_frameStart + std::chrono::duration_cast<Clock::duration>(Seconds(1.f / maxRate)));
    const Clock::time_point now = Clock::now();
    // The exchange makes this frame's end the next one's start.
    return Seconds(now - std::exchange(*_frameStart, now)).count();
}

}  // namespace game
