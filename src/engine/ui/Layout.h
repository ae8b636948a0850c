/// Arranges an object's active children in a column, a row or a grid.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

/// Children keep their own sizes. A text with a side of 0 is as long, that way, as its lines.
class Layout final : public Component {
public:
    static void Describe(Fields<Layout>& fields);

    /// The canvas does this at the end of every frame.
    void Arrange();

    int Columns = 1;  ///< Children to a line; 0 puts them all in one row. A short last line follows `Align`.
    Vec2 Spacing{0.f};
    Vec2 Padding{0.f};
    Vec2 Align{0.5f};  ///< Where the children sit in the rectangle: (0, 0) is bottom left, (1, 1) top right.
    bool FitsWidth = false, FitsHeight = false;  ///< Resizes the rectangle to hold them.

private:
    struct Line {
        std::vector<std::pair<RectTransform*, Vec2>> cells;
        Vec2 size{0.f};
    };

    std::vector<Line> MeasureLines() const;
};

/// Tells a `Layout` more about one child.
class LayoutElement final : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    float PreferredHeight = 0.f;  ///< 0 leaves the child's height as it is.
    bool Ignored = false;
};

}  // namespace engine
