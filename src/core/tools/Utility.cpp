/*
 * Converts between screen and world positions, tests whether a screen position hits a collider,
 * and switches highlights and glows. Both hit tests end in the same 2D point query and differ only
 * in how they find the point.
 */
#include "core/tools/Utility.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "level/objects/IHighlightable.h"
#include "visuals/ornaments/Pulses.h"

namespace game::Utility {
namespace {

bool Covers(const Collider* target, Vec2 worldPoint) {
    const LayerMask pickable{~LayerMask::Of({"Ignore Raycast"}).bits};
    // Looks for the target among all colliders at the point, so another one lying over it does not
    // block the hit.
    return std::ranges::count(Physics::OverlapPoint(worldPoint, pickable), target) > 0;
}

GlowScript* GlowOf(const Object* object) {
    Object* glow = object->FindChild("Glow");
    // A missing child is logged and gives null, which the callers skip.
    if (!glow) Log::Info("NO GLOW CHILD OBJECT BUT WANT ACTIVATE GLOW: {}", object->Name());
    return glow ? glow->Get<GlowScript>() : nullptr;
}

}  // namespace

Vec3 ScreenTo2DWorldPoint(const Camera* camera, Vec2 screenPosition) {
    return WithZ(camera->ScreenToWorld(screenPosition));
}

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPosition) {
    return camera->WorldToScreen(Vec2(worldPosition));
}

Vec3 ScreenNormCoordsToWorldPos(float x, float y) {
    const Ref<Camera> camera = Camera::Main();
    return ScreenTo2DWorldPoint(&*camera, Vec2(Clamp01(x), Clamp01(y)) * Vec2(Screen::Size()));
}

bool TouchHitCollider2D(const Camera* camera, Vec2 screenPosition, const Collider* target) {
    return Covers(target, camera->ScreenToWorld(screenPosition));
}

bool TouchHitCollider(Vec2 screenPosition, const Collider* target) {
    const Camera* camera = Camera::Main();
    if (!camera || !target) return false;
    const Vec3 origin = camera->GetTransform()->Position();
    const Vec3 direction = ScreenTo2DWorldPoint(camera, screenPosition) - origin;
    // Such a ray never changes depth, and the division below needs a value other than 0.
    if (direction.z == 0.f) return false;
    // Counted in lengths of `direction`, which ends at z 0. With the camera at z -10 and the
    // target at z 5, it is 15 / 10 = 1.5.
    const float reach = (target->GetTransform()->Position().z - origin.z) / direction.z;
    // A negative reach means that the target's depth lies behind the camera.
    return reach >= 0.f && Covers(target, Vec2(origin + direction * reach));
}

void ActivateHighlight(const Object* object) {
    for (auto* highlightable : object->GetAll<IHighlightable>()) highlightable->OnHighlight();
}

void DeactivateHighlight(const Object* object) {
    for (auto* highlightable : object->GetAll<IHighlightable>()) highlightable->OnUnHighlight();
}

void ActivateGlow(const Object* object) {
    if (GlowScript* glow = GlowOf(object)) glow->StartGlow();
}

void DeActivateGlow(const Object* object) {
    if (GlowScript* glow = GlowOf(object)) glow->StopGlow();
}

}  // namespace game::Utility
