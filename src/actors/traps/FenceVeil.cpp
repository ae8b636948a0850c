/*
 * Draws a fence's light as two stretched sprites between two post transforms: a flat band on the
 * ground, then an upright sheet over it. The posts are read anew for each drawing, so the light
 * follows them. The raised value scales the sheet's height and fades both sprites, and a slow sine
 * makes them shimmer.
 */
#include "actors/traps/FenceVeil.h"

#include <array>

#include "actors/ActorTools.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

// World units.
constexpr float kHeight = 1.15f;
constexpr float kBandWidth = 1.8f;
constexpr float kEndInset = 0.37f;

constexpr float kShimmerDepth = 0.08f;
constexpr float kShimmerRate = 5.f;  ///< Radians a second.

/// Lays the sprite's middle column along the edge from `from` to `to`, reaching `up` from it.
void AddStrip(DrawList& list, const Sprite& sprite, Vec2 from, Vec2 to, Vec2 up, Color color) {
    // Both ends of the strip use the same u, so the sprite varies only from foot to head and can
    // be stretched to any length without showing it.
    const Rect uv = sprite.Uv();
    const Vec2 foot{uv.Centre().x, uv.min.y}, head{uv.Centre().x, uv.max.y};
    const std::array<Vertex, 4> quad{
        {{from, foot, color}, {to, foot, color}, {to + up, head, color}, {from + up, head, color}}};
    list.AddQuads(Paint::Of(&sprite), quad);
}

}  // namespace

REGISTER_COMPONENT(FenceVeil, Renderer);

void FenceVeil::Describe(Fields<FenceVeil>& fields) {
    fields.Add("_from", &FenceVeil::_from)
        .Add("_to", &FenceVeil::_to)
        .Add("_sheet", &FenceVeil::_sheet)
        .Add("_band", &FenceVeil::_band)
        .Add("_color", &FenceVeil::_color)
        .Add("_raised", &FenceVeil::_raised);
}

void FenceVeil::OnUpdate() {
    // Behind the furthest post.
    SetSortingOrder(ActorTools::DepthOrder(Camera::Main(), std::max(_from->Position().y, _to->Position().y)) - 1);
}

void FenceVeil::Draw(DrawList& list) {
    if (_raised <= 0.f) return;
    const Vec2 along = Normalized(_to->Position2D() - _from->Position2D());
    // Pulls both ends in towards the middle, so that the light is 0.74 units shorter than the
    // distance between the posts.
    const Vec2 from = _from->Position2D() + along * kEndInset, to = _to->Position2D() - along * kEndInset;
    // The sine takes this from 1 down to 0.84 and back, about every 1.26 seconds.
    const float shimmer = 1.f - kShimmerDepth * (1.f + std::sin(static_cast<float>(Time::Now()) * kShimmerRate));
    // An animation may overshoot 1: the sheet then grows taller, but the opacity stays at its
    // limit.
    const Color color = _color.WithAlpha(_color.a * Clamp01(_raised) * shimmer);

    // A quarter turn of the fence's direction, as long as the band is wide. Starting half of it to
    // one side centres the band on the line between the posts.
    const Vec2 across = Vec2(-along.y, along.x) * kBandWidth;
    AddStrip(list, *_band, from - across / 2.f, to - across / 2.f, across, color);
    // Always rises straight up the screen, whichever way the fence runs.
    AddStrip(list, *_sheet, from, to, {0.f, kHeight * _raised}, color);
}

}  // namespace game
