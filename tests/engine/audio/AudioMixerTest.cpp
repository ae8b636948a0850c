/*
 * Tests the mixer by measuring the frames it produces. A test plays generated tones, mixes some
 * time on, and looks for the amplitude at a frequency, the peak, or the largest step between
 * frames. Tones of different frequencies can be told apart in one mix, so several voices are
 * checked together. Time moves as far as a test mixes or skips.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "support/Listening.h"

namespace engine {
namespace {
using namespace listening;

class AudioMixerTest : public testing::Test {
protected:
    /// Mixes on, and returns just the new part.
    Frames Mix(double seconds) {
        // The returned part is a view into heard, which may move when it grows, so a test is done
        // with one part before it mixes the next.
        const std::size_t begin = heard.size();
        heard.resize(begin + FramesIn(seconds));
        mixer.Mix(std::span(heard).subspan(begin));
        return Frames(heard).subspan(begin);
    }

    AudioMixer mixer;
    // Begins with one silent frame, so that LargestStep also sees a jump from silence to the first
    // mixed frame.
    std::vector<AudioFrame> heard{AudioFrame{}};
};

TEST_F(AudioMixerTest, VoicesSumAtTheirVolumeAndPitchAndEndWithTheirClips) {
    const VoiceId plain = mixer.Play({.clip = Tone(400, 1), .settings = {.volume = 0.5f}});
    // Pitch changes both frequency and length: 400 Hz becomes 600 Hz, and one second becomes 0.67
    // s. That is why this voice has ended at 0.75 s while the plain one goes on to 1 s.
    const VoiceId fast = mixer.Play({.clip = Tone(400, 1), .settings = {.pitch = 1.5f}});

    const Frames both = Mix(0.5);
    EXPECT_NEAR(AmplitudeAt(both, 400), 0.25f, 0.005f);
    EXPECT_NEAR(AmplitudeAt(both, 600), 0.5f, 0.005f);
    Mix(0.25);
    EXPECT_TRUE(mixer.IsPlaying(plain));
    EXPECT_FALSE(mixer.IsPlaying(fast));
    Mix(0.25);
    EXPECT_FALSE(mixer.IsPlaying(plain));
    EXPECT_EQ(Peak(Mix(0.1)), 0.f);
}

TEST_F(AudioMixerTest, ScheduledStartFallsOnItsFrameAndCanBeCalledOff) {
    const VoiceId kept = mixer.Play({.clip = Tone(400, 1), .time = 0.25});
    // Called off before its time, which lies inside the stretch that must be silent, so any trace
    // of it would be heard there.
    mixer.Stop(mixer.Play({.clip = Tone(900, 1), .time = 0.1}));
    EXPECT_TRUE(mixer.IsPlaying(kept));

    const Frames frames = Mix(0.5);
    EXPECT_EQ(Peak(Between(frames, 0, 0.25)), 0.f);
    EXPECT_GT(frames[FramesIn(0.25)].left, 0.f);
}

TEST_F(AudioMixerTest, StartsLoopsVolumeJumpsMutesAndStopsDoNotClick) {
    mixer.Expose("Volume", AudioBus::Effects, AudioMixer::Parameter::Volume);
    // A clip of 0.1 s holds ten whole periods of 100 Hz, so its seam is smooth by itself and a
    // click could only come from the mixer.
    const VoiceId voice = mixer.Play({.clip = Tone(100, 0.1f), .settings = {.loop = true}});
    EXPECT_NEAR(AmplitudeAt(Mix(0.5), 100), 0.5f, 0.005f);
    // Volume jumps between the extremes, first on the voice and then on its bus. The largest step
    // over the whole test then covers these jumps too.
    for (const float volume : {0.f, 1.f}) {
        mixer.Set(voice, {.volume = volume, .loop = true});
        Mix(0.2);
    }
    for (const float decibels : {-80.f, 0.f}) {
        mixer.SetFloat("Volume", decibels);
        Mix(0.2);
    }
    mixer.Stop(voice);
    Mix(0.05);

    EXPECT_LT(LargestStep(heard), 0.01f);  // The tone alone moves by 0.007 a frame.
    EXPECT_EQ(Peak(Mix(0.05)), 0.f);
}

TEST_F(AudioMixerTest, ExposedParametersActOnTheirOwnBusOnly) {
    mixer.Expose("Muffle", AudioBus::Music, AudioMixer::Parameter::Cutoff);
    mixer.Expose("Music", AudioBus::Music, AudioMixer::Parameter::Volume);
    mixer.Play({.clip = Tone(200, 3, 0.2f), .bus = AudioBus::Music});
    mixer.Play({.clip = Tone(3600, 3, 0.2f), .bus = AudioBus::Music});
    mixer.Play({.clip = Tone(5000, 3, 0.2f), .bus = AudioBus::Effects});

    mixer.SetFloat("Muffle", 900);
    const Frames muffled = Mix(0.5);
    EXPECT_NEAR(AmplitudeAt(muffled, 200), 0.2f, 0.005f);
    EXPECT_NEAR(DecibelsFromGain(AmplitudeAt(muffled, 3600) / 0.2f), -24.f, 1.f);  // Two octaves at 12 dB each.

    mixer.SetFloat("Music", -80);
    // Gives the change of volume time to settle before the measurement. The tone on the Effects
    // bus has to come through unchanged.
    Mix(0.3);
    const Frames muted = Mix(0.5);
    EXPECT_LT(AmplitudeAt(muted, 200), 1e-5f);
    EXPECT_NEAR(AmplitudeAt(muted, 5000), 0.2f, 0.005f);
    EXPECT_THROW(mixer.SetFloat("Reverb", 1), std::invalid_argument);
}

TEST_F(AudioMixerTest, APileOfLoudSoundsStaysUnderFullScale) {
    // Eight equal tones in phase would add up to 7.2, some 17 dB over full scale.
    for (int i = 0; i < 8; ++i) mixer.Play({.clip = Tone(300, 1, 0.9f)});
    EXPECT_LT(DecibelsFromGain(Peak(Mix(1))), -1.f);
}

TEST_F(AudioMixerTest, SkippingKeepsTheSameTimeAsMixing) {
    AudioMixer unheard;
    unheard.SetHeard(false);
    for (const bool loop : {false, true}) {
        // The start is relative to the clock, as the second pass begins a second later. Without a
        // loop the clip lasts 0.4 / 1.25 = 0.32 s, so its end falls within the 60 steps and is
        // compared as well.
        const Voice::Start start{
            .clip = Tone(300, 0.4f), .settings = {.pitch = 1.25f, .loop = loop}, .time = mixer.Time() + 0.1};
        const VoiceId mixed = mixer.Play(start), skipped = unheard.Play(start);
        for (int step = 0; step < 60; ++step) {
            // Skips as many frames as were just mixed, so rounding a step to whole frames cannot
            // drive the two clocks apart.
            unheard.Skip(std::ssize(Mix(1 / 60.0)));
            ASSERT_EQ(unheard.IsPlaying(skipped), mixer.IsPlaying(mixed));
            ASSERT_EQ(unheard.Position(skipped), mixer.Position(mixed));
        }
    }
}

}  // namespace
}  // namespace engine
