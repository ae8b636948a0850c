/*
 * Tests the component that plays clips, by listening to what comes out. One test follows one-shots
 * through changes to their source, and the other compares a streamed clip with its fully decoded
 * frames.
 */
#include "engine/audio/AudioSource.h"

#include "support/SoundTest.h"

namespace engine {
namespace {
using namespace listening;

using AudioSourceTest = SoundTest;

TEST_F(AudioSourceTest, OneShotsFollowTheVolumeAndOutliveAChangeOfClipButNotTheSource) {
    AudioSource* source = Spawn<AudioSource>();
    source->SetClip(Tone(300, 5));
    source->Play();
    source->PlayOneShot(Tone(800, 5), 0.5f);
    source->SetVolume(0.5f);
    source->SetClip(Tone(500, 5));

    const Frames heard = Listen(0.5f);
    // The tone's 0.5 is halved by the one-shot's own volume and again by the source's, set after
    // it began: 0.125. Neither the old clip nor the new one is heard.
    EXPECT_NEAR(AmplitudeAt(heard, 800), 0.125f, 0.005f);
    EXPECT_LT(AmplitudeAt(heard, 300) + AmplitudeAt(heard, 500), 0.005f);

    source->GetObject()->DestroyNow();
    // Leaves out the first 0.05 s, in which the stopped sound may still fade.
    EXPECT_EQ(Peak(Between(Listen(0.2f), 0.05, 0.2)), 0.f);
}

TEST_F(AudioSourceTest, AStreamedClipPlaysOnWhileTheGameIsPausedAndSeeksAndLoopsExactly) {
    const AudioClipPtr clip = AudioClip::Load("Sounds/DrawingLoop");
    const std::vector<AudioFrame> whole = clip->Decode();
    // Starts 0.25 s before the end, so half a second of listening crosses the seam in the middle.
    // The index wraps in the same way.
    const std::int64_t start = clip->FrameCount() - FramesIn(0.25);
    AudioSource* source = Spawn<AudioSource>();
    source->SetClip(clip);
    source->SetLooping(true);
    source->SetPosition(start);
    source->Play();
    Time::SetScale(0);

    const Frames heard = Listen(0.5f);
    // The first 0.01 s is not compared, as a voice starts softly to avoid a click.
    for (std::size_t i = FramesIn(0.01); i < heard.size(); ++i) {
        ASSERT_NEAR(heard[i].left, whole[(start + i) % whole.size()].left, 1e-5f) << "frame " << i;
    }
    EXPECT_NEAR(source->GetTime(), 0.25f, 0.001f);
}

}  // namespace
}  // namespace engine
