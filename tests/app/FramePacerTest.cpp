#include "app/FramePacer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// The window shows the first scene as it is at the start, as soon as it can; after that, frames keep their pace.
TEST(FramePacerTest, TheFirstFrameComesAtOnceAndTheNextOnesKeepThePace) {
    FramePacer pacer;
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(pacer.EndFrame(10.f), 0.f);
    EXPECT_LT(Seconds(Clock::now() - start).count(), 0.05f);

    EXPECT_GE(pacer.EndFrame(10.f), 0.1f);
    EXPECT_GE(pacer.EndFrame(20.f), 0.05f);
    EXPECT_GE(Seconds(Clock::now() - start).count(), 0.15f);
}

}  // namespace
}  // namespace game
