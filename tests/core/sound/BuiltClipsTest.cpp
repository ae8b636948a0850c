// Measures the clips that the build rendered, as the game decodes them.
#include <gmock/gmock.h>

#include "engine/base/Resources.h"
#include "support/Listening.h"

namespace engine {
namespace {
using namespace listening;

// One decibel below full scale, a gain of about 0.89, which leaves a little headroom under
// clipping.
constexpr float kHighestPeak = -1.f;  // Decibels.

// A clip that starts or stops away from zero makes the output jump, which is heard as a click. The
// limit for the last 32 frames is five times stricter than that for the first 4.
void ExpectQuietEdges(Frames frames) {
    EXPECT_LT(Peak(frames.first(4)), 0.01f) << "clicks at its start";
    EXPECT_LT(Peak(frames.last(32)), 0.002f) << "clicks at its end";
}

void ExpectSeamlessLoop(Frames frames) {
    // The jump from the last frame back to the first must stay below three quarters of the largest
    // step inside the clip, so that the seam is no sharper than the sound itself.
    EXPECT_LT((frames.front() - frames.back()).Peak(), LargestStep(frames) * 0.75f) << "clicks where it loops";
    const std::size_t stretch = FramesIn(0.25);
    EXPECT_NEAR(DecibelsFromGain(Rms(frames.first(stretch)) / Rms(frames.last(stretch))), 0.f, 2.f);
}

TEST(BuiltClipsTest, EffectsAreAudibleAndNeitherClipNorClick) {
    const auto paths = Resources::List("Sounds", ".ogg");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        if (path.starts_with("Sounds/Music/")) continue;
        SCOPED_TRACE(path);
        const std::vector<AudioFrame> frames = AudioClip::Load(path)->Decode();
        EXPECT_THAT(DecibelsFromGain(Peak(frames)), testing::AllOf(testing::Gt(-24.f), testing::Lt(kHighestPeak)));
        // The listed paths come without their extension, so a looping clip is known by the end of
        // its name.
        path.ends_with("Loop") ? ExpectSeamlessLoop(frames) : ExpectQuietEdges(frames);
    }
}

TEST(BuiltClipsTest, MusicIsLevelledAndNeitherClipsNorClicks) {
    std::vector<float> levels;
    for (const std::string& path : Resources::List("Sounds/Music", ".ogg")) {
        SCOPED_TRACE(path);
        const AudioClipPtr clip = AudioClip::Load(path);
        const std::vector<AudioFrame> frames = clip->Decode();
        EXPECT_NEAR(clip->Length(), 30.f, 10.f);
        EXPECT_LT(DecibelsFromGain(Peak(frames)), kHighestPeak);
        ExpectQuietEdges(frames);
        levels.push_back(DecibelsFromGain(Rms(frames)));
    }
    // Without this check an empty list would pass the loop unnoticed, and taking the maximum of an
    // empty range is undefined.
    ASSERT_FALSE(levels.empty());
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 3.f);
}

}  // namespace
}  // namespace engine
