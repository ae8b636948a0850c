/// Snapshots of transforms, setters for single axes, and a few measurements.
#pragma once

#include <optional>
#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/World.h"

namespace engine {
class RectTransform;
}

namespace game::TransformTools {

struct TransformData {
    Vec3 _position{0.f};
    Vec3 _scale{0.f};
    Quat _rotation{0.f, 0.f, 0.f, 0.f};
};

struct RectTransformData {
    Vec2 _anchorPos{0.f};
    Vec2 _pivot{0.f};
    Quat _rotation{0.f, 0.f, 0.f, 0.f};
    Vec3 _scale{0.f};
};

TransformData GetLocalTransformData(const Transform* transform);
void SetLocalTransformData(Transform* transform, const TransformData& data);

// Each transform has one slot for its world position, world rotation and local scale. Restoring leaves the slot as it
// is, and does nothing when the slot is empty; an empty slot reads as all zeros.

void StoreTransform(const Transform* transform);
void RestoreTransform(Transform* transform, bool restorePosition = true, bool restoreRotation = true,
                      bool restoreScale = true);
TransformData GetStoredTransformData(const Transform* transform);

void StoreRectTransform(const RectTransform* element);
void RestoreRectTransform(RectTransform* element, bool restorePosition = true, bool restorePivot = true,
                          bool restoreRotation = true, bool restoreScale = true);
RectTransformData GetStoredRectTransformData(const RectTransform* element);

/// World position, world rotation and local scale. Does nothing when either is null.
void CopyTransformTo(const Transform* transform, Transform* destinationTransform);

// Each sets the named axes of the world position and returns the transform.
Transform* X(Transform* transform, float newX);
Transform* Y(Transform* transform, float newY);
Transform* Z(Transform* transform, float newZ);
Transform* XY(Transform* transform, float newX, float newY);
Transform* XY(Transform* transform, Vec3 newPos);
Transform* XZ(Transform* transform, float newX, float newZ);
Transform* YZ(Transform* transform, float newY, float newZ);
Transform* LocalZ(Transform* transform, float newZ);

/// How large the biggest enabled sprites on and below the transform appear through the main camera, in the measure
/// that speech bubbles are placed with.
Vec3 GetExtents(const Transform* transform);

/// Changes the pivot and leaves the element where it is on the screen.
void SetPivot(RectTransform* element, Vec2 pivot);

/// The nearest T on an active object, of those with that tag if one is given; null when there is none.
template <class T>
T* GetClosestTransform(Vec3 position, std::optional<std::string_view> tag = std::nullopt) {
    const auto distanceTo = [&](const T* other) { return glm::distance(position, other->GetTransform()->Position()); };
    T* closest = nullptr;
    for (T* candidate : World::FindAll<T>()) {
        if (tag && candidate->GetObject()->Tag() != *tag) continue;
        if (!closest || distanceTo(candidate) < distanceTo(closest)) closest = candidate;
    }
    return closest;
}

}  // namespace game::TransformTools
