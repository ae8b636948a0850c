/*
 * Converts between world, viewport, screen and clip coordinates for a view that may be rotated.
 * The conversions rest on AxesOf for direction and on PixelRect for the drawn area, whose aspect
 * sets the view's width from OrthographicSize. Screen points go through viewport points, so the
 * two pairs of functions stay inverse to each other.
 */
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

bool IsMain(const Camera* camera) {
    return camera && camera->IsEnabled() && camera->GetObject()->IsActiveInScene() &&
           camera->GetObject()->Tag() == "MainCamera";
}

/// The view's right and up directions in the world. A camera's own scale does not count.
glm::mat2 AxesOf(const Camera& camera) {
    // The first column is the object's x axis in the world. Normalizing removes its scale, and an
    // axis scaled to nothing falls back to (1, 0).
    Vec2 right = Normalized(Vec2(camera.GetTransform()->LocalToWorld()[0]));
    if (right == Vec2(0.f)) right.x = 1.f;
    // Up is right turned a quarter anticlockwise, so the matrix is a pure rotation even if the
    // object is mirrored.
    return {right, {-right.y, right.x}};
}

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographicSize", &Camera::OrthographicSize)
        .Add("depth", &Camera::Depth)
        .Add("clears", &Camera::Clears)
        .Add("backgroundColor", &Camera::BackgroundColor)
        .Add("cullingMask", &Camera::CullingMask)
        .Add("targetTexture", &Camera::TargetTexture);
}

Camera* Camera::Main() {
    // The last answer is checked again on each call, and the search through the cameras runs when
    // it no longer holds.
    static Ref<Camera> main;
    if (IsMain(main)) return main;
    const std::vector<Camera*> cameras = World::FindAll<Camera>();
    const auto found = std::ranges::find_if(cameras, IsMain);
    return main = found == cameras.end() ? nullptr : *found;
}

LayerMask Camera::DefaultCullingMask() {
    // The project file is read on the first call, and the mask is kept from then on.
    static const LayerMask mask = [] {
        const Json project = Resources::ReadJson("project");
        LayerMask visible;
        for (const Json& name : project.at("hiddenLayers"))
            visible.bits &= ~LayerMask::Of({name.get<std::string>()}).bits;
        return visible;
    }();
    return mask;
}

void Camera::CopyFrom(const Camera& other) {
    OrthographicSize = other.OrthographicSize;
    Depth = other.Depth;
    Clears = other.Clears;
    BackgroundColor = other.BackgroundColor;
    CullingMask = other.CullingMask;
    Viewport = other.Viewport;
    TargetTexture = other.TargetTexture;
    // Position and rotation are taken over, but not scale, which the view ignores anyway.
    GetTransform()->SetPosition(other.GetTransform()->Position());
    GetTransform()->SetRotation(other.GetTransform()->Rotation());
}

Rect Camera::PixelRect() const {
    const Vec2 whole(TargetTexture ? TargetTexture->Size() : Screen::Size());
    const Vec2 corner = glm::round(Viewport.min * whole);
    // Both edges are rounded, not the size, so neighbouring viewports meet without a gap. At least
    // one pixel remains each way, which keeps Aspect from dividing by zero.
    return {corner, glm::max(glm::round(Viewport.max * whole), corner + 1.f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Rect Camera::ViewBounds() const {
    const glm::mat2 axes = AxesOf(*this);
    const Vec2 size = ViewSize();
    // Adds up how far each side of the turned view reaches along x and y: a 4 by 2 view at 45
    // degrees needs a box of about 4.24 by 4.24.
    return Rect::FromCentre(GetTransform()->Position2D(), glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y);
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return GetTransform()->Position2D() + AxesOf(*this) * ((point - 0.5f) * ViewSize());
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    // A vector on the left multiplies by the transpose, which for a rotation is the inverse, so
    // this undoes ViewportToWorld.
    return (point - GetTransform()->Position2D()) * AxesOf(*this) / ViewSize() + 0.5f;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld((point - pixels.min) / pixels.Size());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Rect pixels = PixelRect();
    return pixels.min + WorldToViewport(point) * pixels.Size();
}

glm::mat3x2 Camera::WorldToClip() const {
    const glm::mat2 toView = glm::transpose(AxesOf(*this));
    // Half the view must come out as 1: in a view 10 units high, a point 5 above the centre gives
    // 5 * 2 / 10.
    const Vec2 scale = 2.f / ViewSize();
    // The third column is the translation, turned and scaled like the axes so that the camera's
    // own position lands on (0, 0).
    return {toView[0] * scale, toView[1] * scale, toView * -GetTransform()->Position2D() * scale};
}

}  // namespace engine
