/// The points of a path as they were drawn, and the line that shows them.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Keeps its points whether or not it has a renderer.
class PathLine {
public:
    void Attach(LineRenderer* renderer);
    LineRenderer* Renderer() const { return _renderer; }

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points);
    void Add(Vec3 point);

    /// Moves the dashes on towards the path's end by so many repeats of their pattern.
    void Scroll(float repeats);
    void SetSortingOrder(int order);

    bool IsVisible() const;
    void SetVisible(bool visible);

private:
    Ref<LineRenderer> _renderer;
    std::vector<Vec3> _points;
};

}  // namespace game
