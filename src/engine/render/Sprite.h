/// A rectangle of a texture with a pivot and a size in the world.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct Sprite {
    /// The sprite at a resource path such as "Textures/Env/Tree", or none.
    static SpritePtr Find(const std::string& resourcePath);
    /// As `Find`, but a missing sprite throws.
    static SpritePtr Load(const std::string& resourcePath);
    /// The whole of a texture.
    static SpritePtr FromTexture(TexturePtr texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100.f);

    std::string path;  ///< Its resource path; empty when it was made at run time.
    TexturePtr texture;
    Rect pixels;  ///< Its place on the texture, from the bottom left.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100.f;
    Vec4 border{0.f};  ///< Pixels that slicing does not stretch: left, bottom, right, top.

    /// The last part of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    /// In world units at scale 1.
    Vec2 Size() const { return pixels.Size() / pixelsPerUnit; }
    /// In world units around the pivot.
    Rect Bounds() const { return {-pivot * Size(), (1.f - pivot) * Size()}; }
    /// In texture coordinates.
    Rect Uv() const { return {pixels.min / Vec2(texture->Size()), pixels.max / Vec2(texture->Size())}; }
};

}  // namespace engine
