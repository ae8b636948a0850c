/// A sound that can be played. Files are decoded while they play, so holding a clip costs next to nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace engine {

/// One pass through a clip.
class ClipReader {
public:
    virtual ~ClipReader() = default;

    /// Fills the front of `frames` and says how many it wrote: 0 only at the clip's end.
    virtual std::size_t Read(std::span<AudioFrame> frames) = 0;
    virtual void Seek(std::int64_t frame) = 0;
};

class AudioClip {
public:
    /// By resource path, such as "Sounds/Win"; null when there is no such clip.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    /// An Ogg Vorbis file, not touched until it is needed. One that cannot be read logs an error and is empty.
    static std::shared_ptr<const AudioClip> FromFile(std::string name, std::filesystem::path file);
    static std::shared_ptr<const AudioClip> FromFrames(std::string name, std::vector<AudioFrame> frames);

    virtual ~AudioClip() = default;

    const std::string& Name() const { return _name; }
    virtual std::int64_t FrameCount() const = 0;
    /// In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }

    /// Null for an unreadable clip. The reader must not outlive the clip.
    virtual std::unique_ptr<ClipReader> Open() const = 0;
    /// The whole clip at once, for measuring it.
    std::vector<AudioFrame> Decode() const;

protected:
    explicit AudioClip(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
