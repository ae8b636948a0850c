/// Draws flat triangles with a material.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// In its object's local space. By default a unit square round the origin.
struct Mesh {
    /// Fills a simple polygon, wound either way, by clipping ears.
    static Mesh FromPolygon(std::vector<Vec2> outline);

    std::vector<Vec2> vertices{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<int> triangles{0, 1, 2, 0, 2, 3};
};

/// The material's colour is the mesh's colour. Shaders see the box round the mesh as their 0..1 square.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    void Draw(DrawList& list) override;

    Mesh Shape;
};

}  // namespace engine
