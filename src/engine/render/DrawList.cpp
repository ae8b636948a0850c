#include "engine/render/DrawList.h"

#include <limits>

namespace engine {
namespace {

/// How many batches back a submission may be moved to join one like itself.
constexpr size_t kLookBack = 24;

/// How much finer than it asks for a submission may be drawn, so that pictures of one page at different sizes on the
/// screen share a call. Finer rather than coarser: a little more detail than the pixels hold shows less than a blur.
constexpr int kSharedHalvings = 1;

bool CanShare(const DrawList::Batch& batch, int halvings) {
    return std::max(batch.coarsest, halvings) - std::min(batch.halvings, halvings) <= kSharedHalvings;
}

bool Covers(const DrawList::Batch& batch, const Rect& bounds) {
    return std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(bounds); });
}

/// The part of a convex polygon where `depth`, a distance from a straight line, is not negative.
std::vector<Vertex> Inside(const std::vector<Vertex>& polygon, const auto& depth) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depthA = depth(a.position), depthB = depth(b.position);
        if (depthA >= 0.f) kept.push_back(a);
        if ((depthA >= 0.f) == (depthB >= 0.f)) continue;
        const float t = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    return kept;
}

/// Texels to a unit along the first two edges that have any length. Of a sliced sprite, that is a corner.
float MeasureDensity(const Texture& texture, std::span<const DrawList::PackedVertex> vertices) {
    std::optional<float> first;
    for (size_t i = 1; i < vertices.size(); ++i) {
        const float units = glm::distance(vertices[i].position, vertices[i - 1].position);
        const float texels = glm::length((vertices[i].uv - vertices[i - 1].uv) * Vec2(texture.Size()));
        if (units <= 0.f || texels <= 0.f) continue;
        if (first) return std::sqrt(*first * texels / units);
        first = texels / units;
    }
    return first.value_or(0.f);
}

}  // namespace

void DrawList::Begin(const Rect& visible, float pixelsPerUnit) {
    _visible = visible;
    _clip.reset();
    _pixelsPerUnit = pixelsPerUnit;
    _transform = glm::mat3x2(1.f);
    _vertices.clear();
    _batchCount = 0;
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    _transform = {Vec2(localToWorld[0]), Vec2(localToWorld[1]), Vec2(localToWorld[3])};
}

void DrawList::AddRect(const Paint& paint, const Rect& area, const Rect& uv, Color color) {
    const std::array<Vertex, 4> corners{{{area.min, uv.min, color},
                                         {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                                         {area.max, uv.max, color},
                                         {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
    AddQuads(paint, corners);
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> vertices) {
    if (_clip) {
        for (size_t i = 0; i + 4 <= vertices.size(); i += 4) AddClipped(paint, {&vertices[i], &vertices[i] + 4});
        return;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    Batch* batch = Add(paint, vertices);
    if (!batch) return;
    for (std::uint32_t i = first; i + 4 <= _vertices.size(); i += 4) {
        batch->indices.insert(batch->indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (_clip) {
        for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
            AddClipped(paint, {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
        }
        return;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    Batch* batch = Add(paint, vertices);
    if (!batch) return;
    for (const int index : indices) batch->indices.push_back(first + index);
}

void DrawList::AddClipped(const Paint& paint, std::vector<Vertex> polygon) {
    for (const int axis : {0, 1}) {
        const auto along = [&](Vec2 position) { return (_transform * Vec3(position, 1.f))[axis]; };
        polygon = Inside(polygon, [&](Vec2 position) { return along(position) - _clip->min[axis]; });
        polygon = Inside(polygon, [&](Vec2 position) { return _clip->max[axis] - along(position); });
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    Batch* batch = Add(paint, polygon);
    if (!batch) return;
    for (std::uint32_t i = first + 2; i < _vertices.size(); ++i) {
        batch->indices.insert(batch->indices.end(), {first, i - 1, i});
    }
}

DrawList::Batch* DrawList::Add(const Paint& paint, std::span<const Vertex> vertices) {
    const Material& material = paint.material ? *paint.material : Material::Default();
    const Color tint = material.GetColor();
    const Vec4 uvRect(paint.uvRect.min, paint.uvRect.max);
    const Vec4 perSprite = material.PerSpriteValues();

    const size_t first = _vertices.size();
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool showsAnything = false;
    for (const Vertex& vertex : vertices) {
        const Vec2 position = _transform * Vec3(vertex.position, 1.f);
        const Rgba8 color = ToBytes(vertex.color * tint);
        bounds = bounds.Including(position);
        showsAnything |= color.a > 0;
        _vertices.push_back({position, vertex.uv, color, uvRect, perSprite});
    }
    if (!showsAnything || !bounds.Overlaps(_visible)) {
        _vertices.resize(first);
        return nullptr;
    }
    Batch& batch = BatchFor(paint.texture, HalvingsFor(paint, std::span(_vertices).subspan(first)),
                            material.GetBindings(), bounds);
    batch.covered.push_back(bounds);
    return &batch;
}

// Choosing once for a whole sprite what mipmapping would choose for each pixel takes a third off the cost of drawing
// in software.
int DrawList::HalvingsFor(const Paint& paint, std::span<const PackedVertex> vertices) const {
    constexpr float kMostTexelsPerPixel = 1.74f;
    if (!paint.texture || paint.texture->GetKind() != Texture::Kind::File) return 0;
    float density = paint.texelsPerUnit > 0.f ? paint.texelsPerUnit : MeasureDensity(*paint.texture, vertices);
    int halvings = 0;
    for (; halvings < kMaxHalvings && density > kMostTexelsPerPixel * _pixelsPerUnit; density /= 2.f) ++halvings;
    return halvings;
}

// Two things that do not overlap may be painted in either order, so a submission can pass under the batches that it
// does not touch. That keeps scenery in one call although actors are sorted in between. A camera that zooms moves
// pictures between sizes, so neighbouring sizes share too.
DrawList::Batch& DrawList::BatchFor(const Texture* texture, int halvings, const Material::Bindings& bindings,
                                    const Rect& bounds) {
    for (size_t back = 1; back <= std::min(_batchCount, kLookBack); ++back) {
        Batch& batch = _batches[_batchCount - back];
        if (batch.texture == texture && *batch.bindings == bindings && CanShare(batch, halvings)) {
            batch.halvings = std::min(batch.halvings, halvings);
            batch.coarsest = std::max(batch.coarsest, halvings);
            return batch;
        }
        if (Covers(batch, bounds)) break;
    }
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.texture = texture;
    batch.halvings = batch.coarsest = halvings;
    batch.bindings = &bindings;
    batch.indices.clear();
    batch.covered.clear();
    return batch;
}

}  // namespace engine
