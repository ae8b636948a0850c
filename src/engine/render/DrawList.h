/// Collects triangles in painter's order and gathers them into as few draw calls as give the same picture.
#pragma once

#include <array>
#include <optional>

#include "engine/render/Material.h"

namespace engine {

struct Vertex {
    Vec2 position{0.f};
    Vec2 uv{0.f};
    Color color;
};

/// How some triangles are painted. The texture and material must stay alive and unchanged until the frame is drawn.
struct Paint {
    const Texture* texture = nullptr;    ///< None is plain white.
    const Material* material = nullptr;  ///< None is texture times colour.
    /// The picture's corners on its texture, from which shaders learn where on the picture they are.
    Rect uvRect{Vec2(0.f), Vec2(1.f)};

    /// How densely the texture is laid on. Left at 0, it is measured from the vertices.
    float texelsPerUnit = 0.f;

    static Paint Of(const Sprite* sprite, const Material* material = nullptr) {
        return sprite ? Paint{sprite->texture.get(), material, sprite->Uv()} : Paint{nullptr, material};
    }
};

/// Positions are world units under a camera, and pixels from the bottom left in the screen overlay.
class DrawList {
public:
    /// A picture from a file is drawn from a copy halved up to this often, whichever suits its size on the screen.
    /// Any more would blend a sprite with its neighbours on the atlas.
    static constexpr int kMaxHalvings = 3;

    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        Rgba8 color;
        Vec4 uvRect;
        Vec4 perSprite;
    };

    struct Batch {
        const Texture* texture = nullptr;
        int halvings = 0;  ///< Which of the texture's sizes to draw from.
        int coarsest = 0;  ///< The most halvings that any of its submissions would have been drawn with.
        const Material::Bindings* bindings = nullptr;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covered;  ///< The bounds of each submission.
    };

    /// Empties the list. Whatever lies wholly outside `visible` will be dropped.
    void Begin(const Rect& visible, float pixelsPerUnit);

    /// Applies to the positions of everything added from now on. Each drawable starts with none.
    void SetTransform(const Mat4& localToWorld);

    /// Cuts what is added from now on to a rectangle, which the transform does not apply to.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    void AddRect(const Paint& paint, const Rect& area, const Rect& uv, Color color);
    /// Four vertices to a quad, in order round its edge.
    void AddQuads(const Paint& paint, std::span<const Vertex> vertices);
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices);

    /// The part of the world, or of the screen, that is being drawn.
    const Rect& Visible() const { return _visible; }
    /// Target pixels to one untransformed unit, for choosing the size at which to rasterise glyphs.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    /// Stores the vertices and returns the batch for their indices; none, storing nothing, when they cannot be seen.
    Batch* Add(const Paint& paint, std::span<const Vertex> vertices);
    /// Adds what the clip leaves of a convex polygon.
    void AddClipped(const Paint& paint, std::vector<Vertex> polygon);
    int HalvingsFor(const Paint& paint, std::span<const PackedVertex> vertices) const;
    Batch& BatchFor(const Texture* texture, int halvings, const Material::Bindings& bindings, const Rect& bounds);

    Rect _visible;
    std::optional<Rect> _clip;
    float _pixelsPerUnit = 1.f;
    glm::mat3x2 _transform{1.f};
    std::vector<PackedVertex> _vertices;
    std::vector<Batch> _batches;  ///< Longer than `_batchCount`, so that later frames reuse the storage.
    size_t _batchCount = 0;
};

}  // namespace engine
