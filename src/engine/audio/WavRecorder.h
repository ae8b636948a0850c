/// Records everything the mixer plays, for as long as it lives, as a 16-bit WAV file.
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioOutput.h"

namespace engine {

class WavRecorder {
public:
    /// Throws when the file cannot be created.
    explicit WavRecorder(const std::filesystem::path& file);
    ~WavRecorder();

private:
    void Append(std::span<const AudioFrame> frames);
    void WriteHeader();
    void WriteNumber(std::uint32_t value, int bytes);

    std::ofstream _file;
    std::uint32_t _dataBytes = 0;
    AudioTap _tap;
};

}  // namespace engine
