/*
 * Hands lists of points in world space to `AddStroke`, with widths and colours for the two ends. A
 * line takes its points from a field; a trail gathers its own in the late update, one whenever the
 * object has moved far enough, and drops those older than `Time`.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Stroke.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(StrokeRenderer, Renderer);
REGISTER_COMPONENT(LineRenderer, StrokeRenderer);
REGISTER_COMPONENT(TrailRenderer, StrokeRenderer);

void StrokeRenderer::Describe(Fields<StrokeRenderer>& fields) {
    // The shorthands come first, so that a copy ends up with the separate values.
    fields
        .Add(
            "width", [](const StrokeRenderer& line) { return line.StartWidth; }, &StrokeRenderer::SetWidth)
        .Add("color", &StrokeRenderer::GetColor, &StrokeRenderer::SetColor)
        .Add("startWidth", &StrokeRenderer::StartWidth)
        .Add("endWidth", &StrokeRenderer::EndWidth)
        .Add("startColor", &StrokeRenderer::StartColor)
        .Add("endColor", &StrokeRenderer::EndColor)
        .Add("roundCaps", &StrokeRenderer::RoundCaps)
        .Add("tiled", &StrokeRenderer::Tiled);
}

const Material& StrokeRenderer::DefaultMaterial() const {
    static const MaterialPtr plain = Material::Create("Line");
    return *plain;
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Add("positions", &LineRenderer::Positions).Add("useWorldSpace", &LineRenderer::UseWorldSpace);
}

void LineRenderer::Draw(DrawList& list) {
    std::vector<Vec2> points = Positions;
    if (!UseWorldSpace) {
        for (Vec2& point : points) point = GetTransform()->ToWorld(point);
    }
    AddStroke(list, CurrentMaterial(), points, {StartWidth, EndWidth, StartColor, EndColor, RoundCaps, Tiled});
}

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Add("time", &TrailRenderer::Time).Add("minVertexDistance", &TrailRenderer::MinVertexDistance);
}

void TrailRenderer::AddPosition(Vec2 position) {
    if (_points.empty() || glm::distance(_points.back().position, position) >= MinVertexDistance) {
        _points.push_back({position, engine::Time::Now()});
    }
}

void TrailRenderer::OnLateUpdate() {
    if (Time <= 0.f) return Clear();
    const double expiry = engine::Time::Now() - Time;
    while (_points.size() > 1 && _points[1].laidAt <= expiry) _points.pop_front();
    // The tail slides along its last segment rather than losing it all at once.
    if (!_points.empty() && _points[0].laidAt < expiry) {
        Point& tail = _points[0];
        if (_points.size() > 1) {
            // The loop above left the second point younger than `expiry`, so the divisor is above
            // zero. With points laid at 2 and 3 and an expiry of 2.25, the tail moves a quarter of
            // the way and counts as laid at 2.25.
            const double gone = (expiry - tail.laidAt) / (_points[1].laidAt - tail.laidAt);
            tail = {Lerp(tail.position, _points[1].position, static_cast<float>(gone)), expiry};
        } else {
            Clear();
        }
    }
    // Comes after the expiry, so a trail that has just lost its last point begins again at the
    // object.
    AddPosition(GetTransform()->Position2D());
}

void TrailRenderer::Draw(DrawList& list) {
    if (_points.empty()) return;
    // Laid from the oldest point, so that a pattern stays where it is as the trail grows.
    std::vector<Vec2> points;
    for (const Point& point : _points) points.push_back(point.position);
    // The object may have moved less than `MinVertexDistance` since the last point; this joins the
    // trail to it.
    points.push_back(GetTransform()->Position2D());
    // The points run from the old end to the object, so the start and end values change places.
    AddStroke(list, CurrentMaterial(), points, {EndWidth, StartWidth, EndColor, StartColor, RoundCaps, Tiled});
}

}  // namespace engine
