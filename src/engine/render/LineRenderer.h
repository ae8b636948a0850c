/// Lines through given points, and trails that follow their object.
#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace engine {

/// What lines and trails share. With no material they are plain and smooth; "DashedLine" is the shader for dashes.
class StrokeRenderer : public Renderer {
public:
    static void Describe(Fields<StrokeRenderer>& fields);

    /// The start's colour; setting it sets both ends.
    Color GetColor() const { return StartColor; }
    void SetColor(Color color) { StartColor = EndColor = color; }
    void SetWidth(float width) { StartWidth = EndWidth = width; }

    float StartWidth = 0.2f, EndWidth = 0.2f;  ///< World units, whatever the object's scale.
    Color StartColor, EndColor;
    bool RoundCaps = true;
    bool Tiled = true;  ///< Whether the pattern repeats with each world unit, or is stretched over the whole.

protected:
    const Material& DefaultMaterial() const override;
};

class LineRenderer : public StrokeRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    void Draw(DrawList& list) override;

    std::vector<Vec2> Positions;
    bool UseWorldSpace = true;
};

/// Its start is at the object, and its end is the oldest part.
class TrailRenderer : public StrokeRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { _points.clear(); }
    /// Lays a point by hand, for an object that moves more than once in a frame.
    void AddPosition(Vec2 position);
    int PositionCount() const { return static_cast<int>(_points.size()); }

    void OnLateUpdate() override;
    void Draw(DrawList& list) override;

    float Time = 1.f;                ///< Seconds that each part lasts.
    float MinVertexDistance = 0.1f;  ///< World units.

private:
    struct Point {
        Vec2 position;
        double laidAt;
    };

    std::deque<Point> _points;  ///< Oldest first.
};

}  // namespace engine
