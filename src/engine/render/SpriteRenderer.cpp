/*
 * Draws a sprite, plain or sliced, in its object's transform. Draw and Bounds both start from
 * LocalArea, a rectangle with the pivot at the origin, and FlippedToWorld, so the box matches what
 * is painted.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteGeometry.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::_sprite)
        .Add("color", &SpriteRenderer::_color)
        .Add("alpha", &SpriteRenderer::GetAlpha, &SpriteRenderer::SetAlpha)
        .Add("flipX", &SpriteRenderer::FlipX)
        .Add("flipY", &SpriteRenderer::FlipY)
        .Add("drawMode", &SpriteRenderer::Mode)
        .Add("size", &SpriteRenderer::Size);
}

Rect SpriteRenderer::Bounds() const {
    const Rect area = _sprite ? LocalArea() : Rect{};
    const Mat4 toWorld = FlippedToWorld();
    // The extents of both transformed sides are added without their signs, which gives the upright
    // box round a turned sprite: 2 by 1 turned by 90 degrees becomes 1 by 2.
    const Vec2 size = glm::abs(Vec2(toWorld[0]) * area.Size().x) + glm::abs(Vec2(toWorld[1]) * area.Size().y);
    return Rect::FromCentre(Vec2(toWorld * Vec4(area.Centre(), 0.f, 1.f)), size);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite || _color.a <= 0.f) return;
    const Paint paint = Paint::Of(_sprite.get(), SpriteEffect::MaterialFor(*GetObject(), &CurrentMaterial()));
    list.SetTransform(FlippedToWorld());
    if (Mode == DrawMode::Sliced) {
        AddSliced(list, paint, *_sprite, LocalArea(), 1.f / _sprite->pixelsPerUnit, _color);
    } else {
        list.AddRect(paint, LocalArea(), paint.uvRect, _color);
    }
}

Rect SpriteRenderer::LocalArea() const {
    return Mode == DrawMode::Sliced ? Rect{-_sprite->pivot * Size, (1.f - _sprite->pivot) * Size} : _sprite->Bounds();
}

Mat4 SpriteRenderer::FlippedToWorld() const {
    Mat4 toWorld = GetTransform()->LocalToWorld();
    // Negating an axis but not the translation mirrors the sprite about its pivot, so the pivot
    // stays in place. Bounds takes absolute values and is unaffected by the sign.
    if (FlipX) toWorld[0] = -toWorld[0];
    if (FlipY) toWorld[1] = -toWorld[1];
    return toWorld;
}

}  // namespace engine
