/*
 * Saves and restores placements, moves transforms along chosen axes, and measures or adjusts what
 * is on the screen. Two maps shared by the whole file hold one snapshot for each stored transform
 * or UI element, and storing again replaces it. The setters for world axes all go through one
 * helper, which reads the old position and keeps the axes it was not given.
 */
#include "core/tools/TransformTools.h"

#include "core/tools/RefMap.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace game::TransformTools {
namespace {

// Entries whose key has died are ignored by Find and cleared out by the next Set on the same map.
RefMap<TransformData> _savedTransforms;
RefMap<RectTransformData> _savedRectTransforms;

// An empty optional keeps the old value, while 0 is a value like any other: Y with 0 turns (1, 2,
// 3) into (1, 0, 3).
Transform* SetPosition(Transform* transform, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    const Vec3 old = transform->Position();
    transform->SetPosition(Vec3(x.value_or(old.x), y.value_or(old.y), z.value_or(old.z)));
    return transform;
}

}  // namespace

// Everything here is local, whereas StoreTransform fills the same struct with world position and
// rotation, so the two kinds of data are not interchangeable.
TransformData GetLocalTransformData(const Transform* transform) {
    return {transform->LocalPosition(), transform->LocalScale(), transform->LocalRotation()};
}

void SetLocalTransformData(Transform* transform, const TransformData& data) {
    transform->SetLocalPosition(data._position);
    transform->SetLocalRotation(data._rotation);
    transform->SetLocalScale(data._scale);
}

void StoreTransform(const Transform* transform) {
    _savedTransforms.Set(transform, {transform->Position(), transform->LocalScale(), transform->Rotation()});
}

void RestoreTransform(Transform* transform, bool restorePosition, bool restoreRotation, bool restoreScale) {
    const TransformData* saved = _savedTransforms.Find(transform);
    if (!saved) return;
    if (restorePosition) transform->SetPosition(saved->_position);
    if (restoreScale) transform->SetLocalScale(saved->_scale);
    if (restoreRotation) transform->SetRotation(saved->_rotation);
}

TransformData GetStoredTransformData(const Transform* transform) {
    const TransformData* saved = _savedTransforms.Find(transform);
    // The fallback has scale 0 and an all-zero quaternion, which is not a rotation. Treat it as a
    // sign that nothing is stored, not as a placement to apply.
    return saved ? *saved : TransformData();
}

void StoreRectTransform(const RectTransform* element) {
    const Transform* transform = element->GetTransform();
    // The braces follow the field order of RectTransformData, where rotation comes before scale;
    // in TransformData it is the other way round.
    _savedRectTransforms.Set(
        element, {element->AnchoredPosition(), element->Pivot(), transform->Rotation(), transform->LocalScale()});
}

void RestoreRectTransform(RectTransform* element, bool restorePosition, bool restorePivot, bool restoreRotation,
                          bool restoreScale) {
    const RectTransformData* saved = _savedRectTransforms.Find(element);
    if (!saved) return;
    if (restorePosition) element->SetAnchoredPosition(saved->_anchorPos);
    if (restorePivot) element->SetPivot(saved->_pivot);
    if (restoreScale) element->GetTransform()->SetLocalScale(saved->_scale);
    if (restoreRotation) element->GetTransform()->SetRotation(saved->_rotation);
}

RectTransformData GetStoredRectTransformData(const RectTransform* element) {
    const RectTransformData* saved = _savedRectTransforms.Find(element);
    return saved ? *saved : RectTransformData();
}

void CopyTransformTo(const Transform* transform, Transform* destinationTransform) {
    if (!transform || !destinationTransform) return;
    destinationTransform->SetPosition(transform->Position());
    // Scale is copied as the local value, so under parents of different scale the two can still
    // differ in size.
    destinationTransform->SetLocalScale(transform->LocalScale());
    destinationTransform->SetRotation(transform->Rotation());
}

Transform* X(Transform* transform, float newX) {
    return SetPosition(transform, newX, {}, {});
}

Transform* Y(Transform* transform, float newY) {
    return SetPosition(transform, {}, newY, {});
}

Transform* Z(Transform* transform, float newZ) {
    return SetPosition(transform, {}, {}, newZ);
}

Transform* XY(Transform* transform, float newX, float newY) {
    return SetPosition(transform, newX, newY, {});
}

Transform* XY(Transform* transform, Vec3 newPos) {
    return XY(transform, newPos.x, newPos.y);
}

Transform* XZ(Transform* transform, float newX, float newZ) {
    return SetPosition(transform, newX, {}, newZ);
}

Transform* YZ(Transform* transform, float newY, float newZ) {
    return SetPosition(transform, {}, newY, newZ);
}

Transform* LocalZ(Transform* transform, float newZ) {
    // Works in the parent's space, unlike the setters above, and keeps the local x and y.
    transform->SetLocalPosition(WithZ(Vec2(transform->LocalPosition()), newZ));
    return transform;
}

Vec3 GetExtents(const Transform* transform) {
    const Camera* camera = Camera::Main();
    if (!camera) return Vec3(0.f);
    Vec2 largest(0.f);
    for (const auto* renderer : transform->GetObject()->GetAllInChildren<SpriteRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->GetSprite()) continue;
        // Width and height are compared separately and may come from different sprites: 4 by 1 and
        // 2 by 3 give 4 by 3. Where the sprites lie plays no part.
        largest = glm::max(largest, renderer->GetSprite()->Size() * Vec2(renderer->GetTransform()->WorldScale()));
    }
    const Vec2 measure = camera->PixelRect().Size() * Vec2(1.f, camera->Aspect()) / 4.f;
    // Half the size is taken as a share of the orthographic size and then scaled by the measure.
    // With a 1920 by 1080 view and an aspect of 16:9 the measure is (480, 480), so a 2 by 4 sprite
    // at orthographic size 5 gives (96, 192).
    return WithZ(largest / 2.f / camera->OrthographicSize * measure);
}

void SetPivot(RectTransform* element, Vec2 pivot) {
    if (!element) return;
    // Must be worked out before SetPivot, because it needs the old pivot. For a width of 100,
    // going from 0 to 0.5 moves the position by 50, which makes up for the shift of the rectangle.
    const Vec2 position = Vec2(element->GetTransform()->LocalPosition()) + element->Size() * (pivot - element->Pivot());
    element->SetPivot(pivot);
    element->GetTransform()->SetLocalPosition(position);
}

}  // namespace game::TransformTools
