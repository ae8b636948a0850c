/*
 * Tests what moves the mixer's clock, and what reaches a file. Without a device Audio::Advance
 * does the mixing, while an open device mixes by itself. The first three tests share the mixer
 * behind Audio, so they compare times, follow a voice of their own or reset it first; the last
 * uses a separate one.
 */
#include "engine/audio/AudioOutput.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/audio/WavRecorder.h"
#include "engine/base/Log.h"
#include "support/Listening.h"

namespace engine {
namespace {
using namespace std::chrono_literals;

// The process id keeps test runs at the same time from sharing a file.
std::filesystem::path TemporaryFile(std::string_view name) {
    return std::filesystem::temp_directory_path() / fmt::format("huemend-{}-{}", getpid(), name);
}

TEST(AudioOutputTest, WithNoDeviceTheFrameStepMovesTheClock) {
    // SDL reads the variable when audio is opened, so it has to be set before the device is made.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const AudioDevice device;
    ASSERT_FALSE(device.IsOpen());

    const double before = Audio::Mixer().Time();
    // A step need not be a whole number of frames: at 44100 Hz it is 306.25. Dropping the quarter
    // each time would lose 36 frames in a second, far beyond the tolerance of two.
    for (int frame = 0; frame < 144; ++frame) Audio::Advance(1 / 144.0);
    EXPECT_NEAR(Audio::Mixer().Time() - before, 1.0, 2.0 / kSampleRate);
}

TEST(AudioOutputTest, ADevicePlaysByItself) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice device;
    ASSERT_TRUE(device.IsOpen());

    const VoiceId voice = Audio::Mixer().Play({.clip = listening::Tone(400, 0.05f)});
    // Nothing here calls Advance, so the voice can end only if the device asks for sound. Waits 30
    // seconds at the most, and no longer than needed.
    for (int tries = 0; tries < 3000 && Audio::Mixer().IsPlaying(voice); ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(Audio::Mixer().IsPlaying(voice));
}

TEST(AudioOutputTest, TheRecordingHoldsWhatWasMixed) {
    const auto path = TemporaryFile("recording.wav");
    Audio::Mixer().Reset();
    {
        // The inner block ends the recorder before the file is read.
        const WavRecorder recorder(path);
        Audio::Mixer().Play({.clip = listening::Tone(441, 1)});
        Audio::Advance(0.5);
    }
    // Mirrors the start of the file: 40 bytes, the size of the data, then pairs of 16-bit samples.
    // The header is thus 44 bytes and a frame 4.
    struct {
        char header[40];
        std::uint32_t dataBytes;
        std::int16_t frames[201][2];
    } wav{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&wav), sizeof wav);

    EXPECT_EQ(std::string_view(wav.header + 8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.dataBytes, std::filesystem::file_size(path) - 44);
    EXPECT_EQ(wav.dataBytes, FramesIn(0.5) * 4);
    // Half of full scale is 16384. At 44100 Hz a period of 441 Hz is 100 frames, so frames 150 and
    // 200 are opposite peaks.
    EXPECT_NEAR(wav.frames[150][0], -16384, 2);
    EXPECT_NEAR(wav.frames[200][1], 16384, 2);
    std::filesystem::remove(path);
}

TEST(AudioOutputTest, ADamagedClipIsReportedOnceAndPlaysNothing) {
    const auto path = TemporaryFile("damaged.ogg");
    std::ofstream(path) << "OggS, but no more than that";
    const AudioClipPtr clip = AudioClip::FromFile("damaged", path);
    // Counted after loading, so the one new error comes from playing, though the clip is played
    // twice.
    const int errors = Log::ErrorCount();

    AudioMixer mixer;
    for (const bool loop : {false, true}) {
        EXPECT_FALSE(mixer.IsPlaying(mixer.Play({.clip = clip, .settings = {.loop = loop}})));
    }
    mixer.Skip(100);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
