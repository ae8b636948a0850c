/*
 * Works out the scale at which a sprite covers an orthographic view, and hangs objects on a
 * camera.
 */
#include "visuals/camera/ViewFitting.h"

#include "engine/window/Screen.h"

namespace game {

Vec3 ViewFitting::CoveringScale(const SpriteRenderer& renderer, const Camera& camera, bool turned) {
    if (!renderer.GetSprite()) return renderer.GetTransform()->LocalScale();
    // The orthographic size is half the view's height, so 5 at an aspect of 1.6 gives 16 by 10
    // units.
    const Vec2 view = Vec2(Screen::Aspect(), 1.f) * 2.f * camera.OrthographicSize;
    const Vec2 local = view / Vec2(camera.GetTransform()->LocalScale());
    return {(turned ? Vec2(local.y, local.x) : local) / renderer.GetSprite()->Size(), 1.f};
}

void ViewFitting::Attach(Object& object, const Camera& camera) {
    object.GetTransform()->SetPosition(camera.GetTransform()->Position2D());
    if (object.Parent() != camera.GetObject()) object.SetParent(camera.GetObject());
}

}  // namespace game
