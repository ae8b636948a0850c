/*
 * Turns a line of points into a textured band of triangles. AddStroke first drops points that
 * nearly coincide and measures the distance along the rest. It then feeds StrokeBuilder in order:
 * a rib at the start, a joint at each inner point, a rib at the end, and the caps last. Distance
 * along the line decides width, colour and texture coordinate alike.
 */
#include "engine/render/Stroke.h"

namespace engine {
namespace {

constexpr float kShortestSegment = 1e-3f;
/// Radians. A sharper turn is rounded in steps of at most this, where a mitre would spike.
constexpr float kRoundingStep = 0.5f;
constexpr int kCapSteps = 8;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

Vec2 Turned(Vec2 v, float radians) {
    return v * std::cos(radians) + LeftOf(v) * std::sin(radians);
}

/// Builds the band from ribs: pairs of vertices across the line, each joined to the pair before.
class StrokeBuilder {
public:
    StrokeBuilder(const Material& material, const StrokeStyle& style, float length)
        : _material(material), _style(style), _length(length) {}

    void AddRib(Vec2 centre, Vec2 normal, float distance) {
        const int rib = static_cast<int>(vertices.size());
        // Two triangles fill the gap to the previous rib, whose vertices must be the last two
        // added. That is why caps, which add vertices of another kind, have to wait.
        if (rib > 0) indices.insert(indices.end(), {rib - 2, rib - 1, rib, rib, rib - 1, rib + 1});
        vertices.push_back(VertexAt(centre + normal * Radius(distance), distance, 1.f));
        vertices.push_back(VertexAt(centre - normal * Radius(distance), distance, 0.f));
    }

    void AddJoint(Vec2 centre, Vec2 in, Vec2 out, float distance) {
        // The signed angle from `in` to `out`, positive for a left turn.
        const float turn = std::atan2(glm::dot(LeftOf(in), out), glm::dot(in, out));
        if (std::abs(turn) <= kRoundingStep) {
            // Halfway between both normals the rib must be longer by 1 / cos(turn / 2) to keep the
            // band's width; at the limit of 0.5 that is about 1.03.
            return AddRib(centre, LeftOf(Normalized(in + out)) / std::cos(turn / 2.f), distance);
        }
        // A right angle, 1.57, takes 4 steps and so 5 ribs on the same centre, swinging from the
        // normal of `in` to that of `out`.
        const int steps = static_cast<int>(std::ceil(std::abs(turn) / kRoundingStep));
        for (int i = 0; i <= steps; ++i) AddRib(centre, Turned(LeftOf(in), turn * i / steps), distance);
    }

    /// `sign` is 1 at the line's end and -1 at its start. Caps go after the last rib.
    void AddCap(Vec2 centre, Vec2 direction, float distance, float sign) {
        const int hub = static_cast<int>(vertices.size());
        vertices.push_back(VertexAt(centre, distance, 0.5f));
        for (int i = 0; i <= kCapSteps; ++i) {
            // Starts on the left side and swings half a circle to the right: through `direction`
            // at the end, through its opposite at the start.
            const Vec2 spoke = Turned(LeftOf(direction), -sign * kPi * i / kCapSteps) * Radius(distance);
            vertices.push_back(VertexAt(centre + spoke, distance + glm::dot(spoke, direction), 1.f));
            if (i > 0) indices.insert(indices.end(), {hub, hub + i, hub + i + 1});
        }
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;

private:
    float Radius(float distance) const { return Lerp(_style.startWidth, _style.endWidth, distance / _length) / 2.f; }

    Vertex VertexAt(Vec2 position, float distance, float v) const {
        // Tiled strokes repeat the texture by length; others stretch it once from start to end.
        const Vec2 uv(_style.tiled ? distance : distance / _length, v);
        return {position, uv * _material.MainTextureScale + _material.MainTextureOffset,
                Lerp(_style.startColor, _style.endColor, Clamp01(distance / _length))};
    }

    const Material& _material;
    const StrokeStyle& _style;
    float _length;
};

}  // namespace

void AddStroke(DrawList& list, const Material& material, std::span<const Vec2> points, const StrokeStyle& style) {
    std::vector<Vec2> path;
    std::vector<float> distances;
    for (const Vec2 point : points) {
        const float step = path.empty() ? 0.f : glm::distance(path.back(), point);
        // A segment of no length has no direction to normalise. Written as a negation, the test
        // also drops points that are not numbers.
        if (!path.empty() && !(step > kShortestSegment)) continue;
        distances.push_back(path.empty() ? 0.f : distances.back() + step);
        path.push_back(point);
    }
    // Two kept points also guarantee a length above zero, by which the builder divides.
    if (path.size() < 2) return;

    const size_t last = path.size() - 1;
    const auto direction = [&](size_t segment) { return Normalized(path[segment + 1] - path[segment]); };
    StrokeBuilder builder(material, style, distances[last]);
    builder.AddRib(path[0], LeftOf(direction(0)), 0.f);
    for (size_t i = 1; i < last; ++i) builder.AddJoint(path[i], direction(i - 1), direction(i), distances[i]);
    builder.AddRib(path[last], LeftOf(direction(last - 1)), distances[last]);
    if (style.roundCaps) {
        builder.AddCap(path[0], direction(0), 0.f, -1.f);
        builder.AddCap(path[last], direction(last - 1), distances[last], 1.f);
    }
    list.AddTriangles({.material = &material}, builder.vertices, builder.indices);
}

}  // namespace engine
