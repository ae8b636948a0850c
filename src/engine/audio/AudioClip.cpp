/*
 * Supplies clips from two sources, Ogg Vorbis files decoded piece by piece and frames already in
 * memory, behind one interface. A clip holds no playing position; each call to `Open` makes a
 * reader with its own, so one clip can play several times at once. A file is opened when its
 * length or a reader is first asked for, and the outcome is remembered.
 */
#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace engine {
namespace {

class VorbisReader final : public ClipReader {
public:
    // Failure to open does not throw. It is kept in `_isOpen`, since the other library calls,
    // `ov_clear` among them, need an open file.
    explicit VorbisReader(const std::filesystem::path& file) : _isOpen(ov_fopen(file.c_str(), &_vorbis) == 0) {}
    ~VorbisReader() override {
        if (_isOpen) ov_clear(&_vorbis);
    }
    // A copy would clear the same decoder state a second time.
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    // The order matters, as `ov_info` may only be asked once the file is open. A stream whose
    // length cannot be told gives a negative count and is refused as well.
    bool IsPlayable() { return _isOpen && ov_info(&_vorbis, -1)->rate == kSampleRate && FrameCount() > 0; }
    std::int64_t FrameCount() { return ov_pcm_total(&_vorbis, -1); }

    std::size_t Read(std::span<AudioFrame> frames) override {
        float** channels = nullptr;
        // A hole is a gap in the data that decoding can get past, so it is retried. Starting with
        // that value makes the loop run at least once.
        long count = OV_HOLE;
        while (count == OV_HOLE) count = ov_read_float(&_vorbis, &channels, static_cast<int>(frames.size()), nullptr);
        // Other errors end the clip just as its real end does.
        if (count <= 0) return 0;

        // Mono plays on both sides: a sample of 0.5 becomes {0.5, 0.5}. Channels beyond the second
        // are dropped.
        const int right = ov_info(&_vorbis, -1)->channels > 1 ? 1 : 0;
        for (long i = 0; i < count; ++i) frames[i] = {channels[0][i], channels[right][i]};
        return count;
    }

    void Seek(std::int64_t frame) override { ov_pcm_seek(&_vorbis, frame); }

private:
    OggVorbis_File _vorbis{};
    bool _isOpen;
};

class FileClip final : public AudioClip {
public:
    FileClip(std::string name, std::filesystem::path file) : AudioClip(std::move(name)), _file(std::move(file)) {}

    std::int64_t FrameCount() const override {
        // Opens the file only for the count and drops the reader. `Open` sets the count whether it
        // succeeds or not, so it can be read afterwards.
        if (!_frameCount) Open();
        return *_frameCount;
    }

    std::unique_ptr<ClipReader> Open() const override {
        // True only for a count known to be 0, not for one still unknown. A file that failed is
        // thus neither opened nor reported again.
        if (_frameCount == 0) return nullptr;
        auto reader = std::make_unique<VorbisReader>(_file);
        if (!reader->IsPlayable()) {
            Log::Error("{}: not an Ogg Vorbis clip at {} Hz", _file.string(), kSampleRate);
            _frameCount = 0;
            return nullptr;
        }
        _frameCount = reader->FrameCount();
        return reader;
    }

private:
    std::filesystem::path _file;
    mutable std::optional<std::int64_t> _frameCount;  ///< Known once the file has been opened.
};

class MemoryReader final : public ClipReader {
public:
    explicit MemoryReader(std::span<const AudioFrame> frames) : _all(frames), _rest(frames) {}

    std::size_t Read(std::span<AudioFrame> frames) override {
        // Gives 0 once nothing is left, which is how a reader signals the end.
        const std::size_t count = std::min(frames.size(), _rest.size());
        std::copy_n(_rest.begin(), count, frames.begin());
        _rest = _rest.subspan(count);
        return count;
    }

    // Counts from the clip's start, not from the current position. A frame past the end, or a
    // negative one, which turns into a huge unsigned number, goes to the end.
    void Seek(std::int64_t frame) override { _rest = _all.subspan(std::min<std::size_t>(frame, _all.size())); }

private:
    std::span<const AudioFrame> _all, _rest;
};

class MemoryClip final : public AudioClip {
public:
    MemoryClip(std::string name, std::vector<AudioFrame> frames)
        : AudioClip(std::move(name)), _frames(std::move(frames)) {}

    std::int64_t FrameCount() const override { return std::ssize(_frames); }
    std::unique_ptr<ClipReader> Open() const override { return std::make_unique<MemoryReader>(_frames); }

private:
    std::vector<AudioFrame> _frames;
};

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
    // Holds clips for good, so a path keeps giving the same one.
    static std::map<std::string, AudioClipPtr> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const auto file = Resources::Find(path, ".ogg");
    // A missing file is not remembered, so the next call looks for it again.
    return file ? loaded[path] = FromFile(path, *file) : nullptr;
}

AudioClipPtr AudioClip::FromFile(std::string name, std::filesystem::path file) {
    return std::make_shared<FileClip>(std::move(name), std::move(file));
}

AudioClipPtr AudioClip::FromFrames(std::string name, std::vector<AudioFrame> frames) {
    return std::make_shared<MemoryClip>(std::move(name), std::move(frames));
}

std::vector<AudioFrame> AudioClip::Decode() const {
    // Opened before the count is asked for, so that a file is opened once and not twice.
    const auto reader = Open();
    std::vector<AudioFrame> frames(FrameCount());
    for (std::span rest(frames); reader && !rest.empty();) {
        const std::size_t count = reader->Read(rest);
        // If decoding stops early, the remaining frames stay silent: 60 frames out of 100 leave 40
        // zeros at the end.
        if (count == 0) break;
        rest = rest.subspan(count);
    }
    return frames;
}

}  // namespace engine
