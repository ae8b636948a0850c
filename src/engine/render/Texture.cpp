/*
 * Builds textures as descriptions in main memory; nothing here calls the graphics device. The
 * factories all go through Create, which fixes kind and size and allocates any bytes, and Write
 * then fills those bytes and moves the revision on.
 */
#include "engine/render/Texture.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"

namespace engine {

TexturePtr Texture::FromFile(const std::filesystem::path& png) {
    TexturePtr texture = Create(Kind::File, Bitmap::SizeOfPng(png));
    texture->_file = png;
    return texture;
}

TexturePtr Texture::FromBitmap(const Bitmap& bitmap) {
    const IVec2 size = bitmap.Size();
    TexturePtr texture = Create(Kind::Pixels, size);
    // Tests the bitmap's own size, as the texture's has been raised to at least 1 by 1. One span
    // covers all rows, so they must lie back to back in memory.
    if (size.x > 0 && size.y > 0) texture->Write(IVec2(0), size, {&bitmap.Row(0)->x, sizeof(Rgba8) * size.x * size.y});
    return texture;
}

TexturePtr Texture::Create(Kind kind, IVec2 size) {
    TexturePtr texture(new Texture(kind, glm::max(size, 1)));
    if (kind == Kind::Pixels || kind == Kind::Coverage) {
        texture->_bytes.resize(static_cast<size_t>(texture->_size.x) * texture->_size.y * texture->BytesPerPixel());
    }
    return texture;
}

TexturePtr Texture::Load(const std::string& resourcePath) {
    static std::map<std::string, TexturePtr> loaded;
    // Inserts an empty entry first. If reading the resource throws, the entry stays empty and the
    // next call tries again.
    TexturePtr& texture = loaded[resourcePath];
    if (!texture) {
        const auto size = Resources::ReadJson(resourcePath).at("size").get<std::array<int, 2>>();
        texture = Create(Kind::RenderTarget, {size[0], size[1]});
        texture->_resourcePath = resourcePath;
    }
    return texture;
}

void Texture::Write(IVec2 corner, IVec2 size, std::span<const std::uint8_t> bytes) {
    const size_t rowBytes = static_cast<size_t>(size.x) * BytesPerPixel();
    const bool fits = glm::all(glm::greaterThanEqual(glm::min(corner, size), IVec2(0))) &&
                      glm::all(glm::lessThanEqual(corner + size, _size));
    // A File or RenderTarget texture has no bytes, so it is refused here too.
    if (_bytes.empty() || !fits || bytes.size() < rowBytes * size.y) {
        throw std::out_of_range("Texture::Write: the block does not fit");
    }
    for (int y = 0; y < size.y; ++y) {
        // In a texture 8 wide, row 1 of a block at (2, 3) starts at pixel 4 * 8 + 2 = 34.
        const size_t pixel = static_cast<size_t>(corner.y + y) * _size.x + corner.x;
        std::copy_n(bytes.begin() + y * rowBytes, rowBytes, _bytes.begin() + pixel * BytesPerPixel());
    }
    ++_revision;
}

}  // namespace engine
