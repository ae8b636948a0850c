/*
 * Writes the tapped frames to a WAV file as they arrive. The header goes out first with a data
 * size of 0 and is written again over itself at the end, once the size is known.
 */
#include "engine/audio/WavRecorder.h"

#include <limits>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleBytes = 2;
constexpr int kFrameBytes = kChannels * kSampleBytes;
constexpr int kFormatChunkBytes = 16;
constexpr int kHeaderBytesAfterSize = 36;
constexpr int kIntegerSamples = 1;

}  // namespace

WavRecorder::WavRecorder(const std::filesystem::path& file)
    : _file(file, std::ios::binary), _tap([this](std::span<const AudioFrame> frames) { Append(frames); }) {
    // The tap is already registered here; throwing destroys it as a finished member, which takes
    // it off the list.
    if (!_file) throw std::runtime_error("Cannot write " + file.string());
    WriteHeader();
}

WavRecorder::~WavRecorder() {
    _file.seekp(0);
    WriteHeader();
    if (!_file.flush()) Log::Error("The sound recording could not be written in full");
}

void WavRecorder::Append(std::span<const AudioFrame> frames) {
    for (const AudioFrame& frame : frames) {
        for (const float sample : {frame.left, frame.right}) {
            // A sample of 0.84 becomes 27524. Negative values wrap to unsigned, and their low two
            // bytes are the two's complement that WAV expects.
            WriteNumber(std::lround(sample * std::numeric_limits<std::int16_t>::max()), kSampleBytes);
        }
    }
    _dataBytes += frames.size() * kFrameBytes;
}

void WavRecorder::WriteHeader() {
    _file << "RIFF";
    // The 36 bytes are 4 for WAVE, 24 for the format chunk and 8 for the data chunk's own header.
    WriteNumber(kHeaderBytesAfterSize + _dataBytes, 4);
    _file << "WAVEfmt ";
    WriteNumber(kFormatChunkBytes, 4);
    WriteNumber(kIntegerSamples, 2);
    WriteNumber(kChannels, 2);
    WriteNumber(kSampleRate, 4);
    WriteNumber(kSampleRate * kFrameBytes, 4);
    WriteNumber(kFrameBytes, 2);
    WriteNumber(kSampleBytes * 8, 2);
    _file << "data";
    WriteNumber(_dataBytes, 4);
}

void WavRecorder::WriteNumber(std::uint32_t value, int bytes) {
    // WAV stores the lowest byte first, whatever the machine's own order.
    for (int i = 0; i < bytes; ++i) _file.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace engine
