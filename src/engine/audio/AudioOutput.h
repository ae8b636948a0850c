/// Where the mixed sound goes: to the sound device, to a listener such as a recorder, or nowhere.
#pragma once

#include <functional>

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace Audio {

/// The mixer that every source plays through.
AudioMixer& Mixer();

/// The frame loop calls this with the unscaled frame time. A device moves the audio clock by itself; with no device
/// this does, so that a silent or recorded run keeps the same timing as one that is heard.
void Advance(double seconds);

}  // namespace Audio

/// Plays the mixer on the system's sound device for as long as it lives. With no device the game runs silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return _device != 0; }

private:
    bool _hasSubsystem = false;
    std::uint32_t _device = 0;
};

/// While it lives and no device is open, receives the frames that each `Audio::Advance` mixes.
/// Sounds that began before it are not heard.
class AudioTap {
public:
    using Callback = std::function<void(std::span<const AudioFrame>)>;

    explicit AudioTap(Callback callback);
    ~AudioTap();
    AudioTap(const AudioTap&) = delete;
    AudioTap& operator=(const AudioTap&) = delete;

private:
    Callback _callback;
};

}  // namespace engine
