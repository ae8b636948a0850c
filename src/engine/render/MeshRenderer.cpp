/*
 * Cuts polygons into triangles and draws triangle meshes with a material. `FromPolygon` clips one
 * corner at a time until two are left or no ear can be found. `Draw` passes the mesh on in local
 * space, with texture coordinates taken from its bounding box, and gives the list the object's
 * transform.
 */
#include "engine/render/MeshRenderer.h"

#include <numeric>

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Twice the triangle's area; positive when it is wound anticlockwise.
float SignedArea(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether a corner of an anticlockwise polygon is convex, with no other corner in its triangle.
bool IsEar(const std::vector<Vec2>& points, const std::vector<int>& corners, const std::array<int, 3>& ear) {
    const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
    // Zero is allowed, so a corner on a straight edge can be clipped as a flat triangle rather
    // than blocking the search.
    return SignedArea(a, b, c) >= 0.f && std::ranges::none_of(corners, [&](int corner) {
               const Vec2 p = points[corner];
               // Compared by place and not by index, so a repeated point does not block an ear
               // that has a corner there.
               return p != a && p != b && p != c && SignedArea(a, b, p) >= 0.f && SignedArea(b, c, p) >= 0.f &&
                      SignedArea(c, a, p) >= 0.f;
           });
}

}  // namespace

Mesh Mesh::FromPolygon(std::vector<Vec2> outline) {
    std::vector<int> corners(outline.size());
    std::iota(corners.begin(), corners.end(), 0);
    float area = 0.f;
    // The signed triangles of a fan add up to the polygon's area even where it is concave, so the
    // sign tells the winding. Only the indices are reversed, and the outline keeps its order.
    for (size_t i = 2; i < outline.size(); ++i) area += SignedArea(outline[0], outline[i - 1], outline[i]);
    if (area < 0.f) std::ranges::reverse(corners);

    std::vector<int> triangles;
    // A polygon that crosses itself may run out of ears; then one whole round without any ends the search.
    for (size_t at = 0, misses = 0; corners.size() >= 3 && misses < corners.size();) {
        const size_t count = corners.size();
        at %= count;
        const std::array ear{corners[(at + count - 1) % count], corners[at], corners[(at + 1) % count]};
        if (IsEar(outline, corners, ear)) {
            // Written back to front, so clockwise. An anticlockwise square 0, 1, 2, 3 gives 1, 0,
            // 3 and then 2, 1, 3.
            triangles.insert(triangles.end(), ear.rbegin(), ear.rend());
            corners.erase(corners.begin() + at);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return {std::move(outline), std::move(triangles)};
}

REGISTER_COMPONENT(MeshRenderer, Renderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields
        .Add(
            "vertices", [](const MeshRenderer& renderer) { return renderer.Shape.vertices; },
            [](MeshRenderer& renderer, std::vector<Vec2> vertices) { renderer.Shape.vertices = std::move(vertices); })
        .Add(
            "triangles", [](const MeshRenderer& renderer) { return renderer.Shape.triangles; },
            [](MeshRenderer& renderer, std::vector<int> indices) { renderer.Shape.triangles = std::move(indices); });
}

void MeshRenderer::Draw(DrawList& list) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(Shape.vertices); };
    // Vertices and triangles are set separately, so they may not match. Passing this test also
    // means that there is a first vertex for the box to start from.
    if (Shape.triangles.empty() || !std::ranges::all_of(Shape.triangles, isVertex)) return;

    Rect box{Shape.vertices[0], Shape.vertices[0]};
    for (const Vec2 point : Shape.vertices) box = box.Including(point);
    std::vector<Vertex> vertices;
    for (const Vec2 point : Shape.vertices) vertices.push_back({point, (point - box.min) / box.Size()});
    list.SetTransform(GetTransform()->LocalToWorld());
    // Drops an incomplete last triangle: 7 indices become 6.
    list.AddTriangles({.material = &CurrentMaterial()}, vertices,
                      std::span(Shape.triangles).first(Shape.triangles.size() / 3 * 3));
}

}  // namespace engine
