/*
 * Turns one picture into a sprite and a matching collision shape, which line up because both are
 * centred on the picture and scaled by the same pixelsPerUnit.
 */
#include "devtools/PolygonColliderGenerator.h"

#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(PolygonColliderGenerator);

void PolygonColliderGenerator::Describe(Fields<PolygonColliderGenerator>& fields) {
    fields.Add("runInPlayMode", &PolygonColliderGenerator::RunInPlayMode)
        .Add("distanceThreshold", &PolygonColliderGenerator::DistanceThreshold);
}

void PolygonColliderGenerator::SetPicture(const Bitmap& picture, float pixelsPerUnit) {
    if (auto* renderer = GetObject()->GetOrAdd<SpriteRenderer>(); renderer && Graphics::Current()) {
        renderer->SetSprite(Sprite::FromTexture(Texture::FromBitmap(picture), Vec2(0.5f), pixelsPerUnit));
    }
    // Switched off, this leaves the outlines and the collider as the last traced picture made
    // them.
    if (!RunInPlayMode) return;
    _outlines = OutlineTracer{.distanceThreshold = DistanceThreshold}.Trace(picture);
    // From pixels to the sprite's local units, round its centre.
    const Vec2 centre = Vec2(picture.Size()) / 2.f;
    // A 64 by 32 picture at 16 pixels per unit has its centre at (32, 16), so the corner (0, 0)
    // becomes (-2, -1). The scale must not be zero.
    std::vector<PolygonCollider::Path> paths;
    for (const OutlineTracer::Outline& outline : _outlines) {
        PolygonCollider::Path& path = paths.emplace_back();
        for (const Vec2 point : outline) path.push_back((point - centre) / pixelsPerUnit);
    }
    auto* collider = GetObject()->GetOrAdd<PolygonCollider>();
    collider->SetPaths(std::move(paths));
    // The physics layer takes the outline when the collider is switched on.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
}

}  // namespace game
