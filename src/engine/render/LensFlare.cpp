/*
 * Lays a glare at the object's position and ghosts along the line from it through the centre of
 * the view. Both go through one lambda, which skips a missing sprite and lets brightness drive
 * size and opacity together.
 */
#include "engine/render/LensFlare.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct GhostPlace {
    float along;  ///< 0 at the glare, 1 at the middle of the view.
    float size;   ///< Of the glare's.
};

constexpr std::array<GhostPlace, 4> kGhosts{{{0.55f, 0.07f}, {1.25f, 0.13f}, {1.6f, 0.05f}, {2.1f, 0.22f}}};
constexpr float kGhostAlpha = 0.2f;

}  // namespace

REGISTER_COMPONENT(LensFlare, Renderer);

void LensFlare::Describe(Fields<LensFlare>& fields) {
    fields.Add("brightness", &LensFlare::Brightness)
        .Add("color", &LensFlare::Tint)
        .Add("size", &LensFlare::Size)
        .Add("glare", &LensFlare::Glare)
        .Add("ghost", &LensFlare::Ghost);
}

void LensFlare::Draw(DrawList& list) {
    if (Brightness <= 0.f) return;
    const auto add = [&](const SpritePtr& sprite, Vec2 centre, float size, float alpha) {
        if (!sprite) return;
        const Paint paint = Paint::Of(sprite.get(), &CurrentMaterial());
        // In a view 10 high, with `Size` 1 and brightness 0.25, the glare is 2.5 wide and the 0.22
        // ghost 0.55. The fade ends at brightness 0.5, while the width goes on growing.
        const float width = size * Size * Brightness * list.Visible().Size().y;
        list.AddRect(paint, Rect::FromCentre(centre, Vec2(width)), paint.uvRect,
                     Tint.WithAlpha(Tint.a * alpha * Clamp01(2.f * Brightness)));
    };
    const Vec2 source = GetTransform()->Position2D();
    add(Glare, source, 1.f, 1.f);
    for (const auto [along, size] : kGhosts)
        add(Ghost, Lerp(source, list.Visible().Centre(), along), size, kGhostAlpha);
}

}  // namespace engine
