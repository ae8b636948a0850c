/// A picture that can be drawn: read from a file, made from pixels, or rendered into by a camera.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Only a description: it reaches the graphics device when it is first drawn, so none of this needs a window.
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Kind {
        File,          ///< Decoded on first use, with mipmaps; may be dropped from the device and read again.
        Pixels,        ///< Four bytes a pixel.
        Coverage,      ///< One byte a pixel, drawn as white with that alpha. For glyphs.
        RenderTarget,  ///< Lives on the device only.
    };

    static TexturePtr FromFile(const std::filesystem::path& png);
    static TexturePtr FromBitmap(const Bitmap& bitmap);
    /// A transparent texture of any kind but File.
    static TexturePtr Create(Kind kind, IVec2 size);
    /// The one render target described by a resource, {"size": [width, height]}, shared by all who name it.
    static TexturePtr Load(const std::string& resourcePath);

    /// Replaces a block of a Pixels or Coverage texture. Rows are tightly packed, and the first lands at `corner.y`.
    void Write(IVec2 corner, IVec2 size, std::span<const std::uint8_t> bytes);

    Kind GetKind() const { return _kind; }
    IVec2 Size() const { return _size; }
    int BytesPerPixel() const { return _kind == Kind::Coverage ? 1 : 4; }
    const std::filesystem::path& File() const { return _file; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    /// Empty unless it came from `Load`.
    const std::string& ResourcePath() const { return _resourcePath; }
    /// Grows with each `Write`.
    int Revision() const { return _revision; }

    bool Repeats = false;  ///< Whether coordinates outside 0..1 wrap round. Set it before the first draw.

private:
    Texture(Kind kind, IVec2 size) : _kind(kind), _size(size) {}

    Kind _kind;
    IVec2 _size;
    std::filesystem::path _file;
    std::string _resourcePath;
    std::vector<std::uint8_t> _bytes;
    int _revision = 0;
};

}  // namespace engine
