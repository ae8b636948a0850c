/*
 * Looks the main camera up afresh on each call and keeps no state, then moves or zooms it at once
 * or through a tween handed back to the caller.
 */
#include "levelselect/MenuCamera.h"

namespace game::MenuCamera {

Camera& Get() {
    return *Ref(Camera::Main());
}

Vec2 Position() {
    return Get().GetTransform()->Position2D();
}

void JumpTo(const Transform* point) {
    if (point) Get().GetTransform()->SetPosition(point->Position2D());
}

Tween MoveTo(Vec2 point, float duration) {
    Transform* camera = Get().GetTransform();
    // Keeps the camera's own depth, since the target is only a 2D point.
    return Tweens::Move(camera, WithZ(point, camera->Position().z), duration);
}

Tween ZoomTo(float orthographicSize, float duration) {
    return Tweens::To(&Get(), Get().OrthographicSize, orthographicSize, duration);
}

int ClosestOf(const std::vector<Ref<Transform>>& points, Vec3 position) {
    const auto closest = std::ranges::min_element(
        points, {}, [&](const Ref<Transform>& point) { return glm::distance(point->Position(), position); });
    // An empty list yields its end iterator, which must not be turned into an index.
    return closest == points.end() ? -1 : static_cast<int>(closest - points.begin());
}

}  // namespace game::MenuCamera
