/*
 * Drives the one shared mixer from one of two sides. With a device open, its callback pulls blocks
 * and thereby moves the audio clock; otherwise the frame loop turns elapsed time into whole
 * frames, mixing them for the taps or skipping them when there are none. Opening or closing a
 * device and adding or removing a tap all update whether new voices open their clips.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr Uint16 kDeviceBufferFrames = 1024;  // 23 ms: prompt enough for a tap, roomy enough for a busy machine.

struct Output {
    Output() { mixer.SetHeard(false); }
    void UpdateHeard() { mixer.SetHeard(hasDevice || !taps.empty()); }

    AudioMixer mixer;
    bool hasDevice = false;
    std::vector<const AudioTap::Callback*> taps;
    std::vector<AudioFrame> frames;
    double framesOwed = 0.0;  ///< The fraction of a frame left over by the last step.
};

/// Never destroyed: sources that outlive main() still stop their voices here.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

void FillDeviceBuffer(void* /*user*/, Uint8* bytes, int size) {
    // SDL gives the size in bytes. The cast relies on a frame being two adjacent floats, as in the
    // format requested below.
    Audio::Mixer().Mix({reinterpret_cast<AudioFrame*>(bytes), size / sizeof(AudioFrame)});
}

const FrameTask advanceTask{Phase::Audio, [] { Audio::Advance(Time::UnscaledDelta()); }};
const FrameTask resetTask{Phase::Reset, [] { Audio::Mixer().Reset(); }};

}  // namespace

AudioMixer& Audio::Mixer() {
    return TheOutput().mixer;
}

void Audio::Advance(double seconds) {
    Output& output = TheOutput();
    if (output.hasDevice) return;

    output.framesOwed += seconds * kSampleRate;
    // Rounding to nearest can leave a negative rest: 0.6 owed yields one frame and leaves -0.4, so
    // the next 0.6 yields none and leaves 0.2. The clock thus never drifts from the time passed
    // in.
    const std::int64_t count = std::llround(output.framesOwed);
    output.framesOwed -= static_cast<double>(count);
    if (count <= 0) return;
    if (output.taps.empty()) return output.mixer.Skip(count);

    output.frames.resize(count);
    output.mixer.Mix(output.frames);
    for (const AudioTap::Callback* tap : output.taps) (*tap)(output.frames);
}

AudioDevice::AudioDevice() : _hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kDeviceBufferFrames,
                               .callback = FillDeviceBuffer};
    if (_hasSubsystem) _device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (!IsOpen()) {
        Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
        return;
    }
    TheOutput().hasDevice = true;
    TheOutput().UpdateHeard();
    // SDL opens a device paused, so the callback starts only here, after the mixer has been told
    // that it is heard.
    SDL_PauseAudioDevice(_device, SDL_FALSE);
}

AudioDevice::~AudioDevice() {
    if (IsOpen()) {
        SDL_CloseAudioDevice(_device);
        TheOutput().hasDevice = false;
        TheOutput().UpdateHeard();
    }
    if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioTap::AudioTap(Callback callback) : _callback(std::move(callback)) {
    // The list holds the address of the member, which stays put because a tap cannot be copied or
    // moved.
    TheOutput().taps.push_back(&_callback);
    TheOutput().UpdateHeard();
}

AudioTap::~AudioTap() {
    std::erase(TheOutput().taps, &_callback);
    TheOutput().UpdateHeard();
}

}  // namespace engine
