/*
 * Lays out, draws and hit-tests trees of widgets. The layout task arranges the outermost canvases,
 * each of which places itself before its children follow. Drawing and hit-testing walk the tree by
 * the same rule for nested canvases, so one with its own sorting is left to handle itself. Render
 * mode, camera and scale factor come from the root canvas, however deep the canvas asked.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SendToHandlers.h"
#include "engine/window/Screen.h"

namespace engine {

REGISTER_COMPONENT(Canvas, Drawable);

namespace {

constexpr float kDistanceFromCamera = 10.f;
constexpr float kSwitchedOffAlpha = 0.45f;

/// Whether a child is drawn and hit as part of its parent's canvas.
bool BelongsToParent(const Object& child) {
    // A disabled nested canvas hides its whole branch. One that overrides sorting is left out
    // because it draws itself and would otherwise appear twice.
    const Canvas* canvas = child.Get<Canvas>();
    return child.IsActive() && (!canvas || (canvas->IsEnabled() && !canvas->OverrideSorting));
}

template <class T>
const T* Running(const Object& object) {
    const T* component = object.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

// Alpha and clip are passed by value, so a branch cannot affect its siblings. A switched-off
// control inside a group of alpha 0.5 is drawn at 0.5 * 0.45 = 0.225.
void DrawTree(const Object& object, DrawList& list, float alpha, std::optional<Rect> clip) {
    if (const auto* group = object.Get<CanvasGroup>()) alpha *= group->GetAlpha();
    if (const auto* control = object.Get<Selectable>(); control && !control->Interactable) alpha *= kSwitchedOffAlpha;
    // Alpha is only ever multiplied on the way down, so nothing below could become visible again.
    if (alpha <= 0.f) return;

    if (const auto* mask = Running<Mask>(object)) {
        const Rect window = mask->Window();
        const Vec2 corner = object.GetTransform()->ToWorld(window.min);
        const Rect own = Rect{corner, corner}.Including(object.GetTransform()->ToWorld(window.max));
        // Nested masks intersect: an inner one can narrow the clip but not widen it.
        clip = clip ? Rect{glm::max(clip->min, own.min), glm::min(clip->max, own.max)} : own;
    }
    for (const Graphic* graphic : object.GetAll<Graphic>()) {
        // Set before each graphic, because the list may still hold the clip of the branch drawn
        // before.
        list.SetClip(clip);
        if (graphic->IsRunning()) graphic->DrawFaded(list, alpha);
    }
    for (const Object* child : object.Children()) {
        if (BelongsToParent(*child)) DrawTree(*child, list, alpha, clip);
    }
}

bool CatchesPointer(const Object& object) {
    const auto* graphic = Running<Graphic>(object);
    return (graphic && graphic->BlocksPointer) || HasRunning<PointerHandler>(object) || HasRunning<DragHandler>(object);
}

Object* HitTree(Object& object, Vec2 worldPoint) {
    const Vec3 scale = object.GetTransform()->LocalScale();
    const auto* group = object.Get<CanvasGroup>();
    if ((group && !group->BlocksRaycasts) || scale.x * scale.y == 0.f) return nullptr;

    // Evaluated on demand, after the test for a zero scale, since a flattened transform has no
    // inverse.
    const auto local = [&] { return object.GetTransform()->ToLocal(worldPoint); };
    const auto* mask = Running<Mask>(object);
    if (mask && !mask->Window().Contains(local())) return nullptr;

    // Goes through the children in reverse drawing order, and before the object itself, so that
    // whatever lies on top is hit first. A child can be hit outside its parent's area unless a
    // mask cuts it off.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (!BelongsToParent(*object.Child(i))) continue;
        if (Object* hit = HitTree(*object.Child(i), worldPoint)) return hit;
    }
    const auto* rect = object.Get<RectTransform>();
    // Under a mask the point has already passed the window test, which stands in for the test of
    // the area.
    return rect && CatchesPointer(object) && (mask || rect->Area().Contains(local())) ? &object : nullptr;
}

// Children first, because a layout needs their sizes.
void ArrangeTree(const Object& object) {
    if (auto* rect = object.Get<RectTransform>()) rect->FollowAnchors();
    for (const Object* child : object.Children()) {
        if (child->IsActive()) ArrangeTree(*child);
    }
    if (auto* layout = object.Get<Layout>(); layout && layout->IsRunning()) layout->Arrange();
}

void ArrangeAll() {
    for (Canvas* canvas : World::FindAll<Canvas>()) {
        // ArrangeTree also descends into nested canvases, so starting from them as well would
        // arrange them twice.
        if (!Canvas::Of(canvas->GetObject()->Parent())) canvas->Arrange();
    }
}

const FrameTask arrangeTask{Phase::Layout, &ArrangeAll};

}  // namespace

Canvas::Canvas() {
    SetSortingLayer("UI");
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::Mode).Add("camera", &Canvas::_camera).Add("overrideSorting", &Canvas::OverrideSorting);
}

Canvas* Canvas::Of(const Object* object) {
    return object ? object->GetInParents<Canvas>() : nullptr;
}

bool Canvas::Shows(const Object* object) {
    const Canvas* canvas = Of(object);
    // Every canvas on the way up must be running; an object under no canvas counts as shown.
    return !canvas || (canvas->IsRunning() && Shows(canvas->GetObject()->Parent()));
}

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases = World::FindAll<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->DrawsItself(); });
    // Sorts back to front, with overlays last and so in front, then by layer and by order. After
    // the reversal, of two equal canvases the one found later comes first.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        return std::tuple(canvas->IsOverlay(), canvas->SortingLayerId(), canvas->SortingOrder());
    });
    std::ranges::reverse(canvases);
    return canvases;
}

Vec2 Canvas::ScreenToLocal(const Object* widget, Vec2 screenPosition) {
    const Canvas* canvas = Of(widget);
    return widget->GetTransform()->ToLocal(canvas ? canvas->ScreenToWorld(screenPosition) : screenPosition);
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Of(GetObject()->Parent());
    return outer ? outer->Root() : *this;
}

bool Canvas::DrawsItself() const {
    return (OverrideSorting || &Root() == this) && Shows(GetObject());
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    // Null means that world units are screen pixels. A canvas in another mode gets null too when
    // there is neither a running camera of its own nor a main one, and IsOverlay then treats it as
    // an overlay unless it is in World mode.
    if (root.Mode == RenderMode::Overlay) return nullptr;
    return root._camera && root._camera->IsRunning() ? root._camera.Get() : Camera::Main();
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    Place();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Get<CanvasScaler>();
    return scaler ? scaler->PixelsPerUnit(Screen::Size()) : 1.f;
}

Vec2 Canvas::Size() const {
    if (&Root() != this || Mode == RenderMode::World) return RectTransform::Of(GetObject())->Size();
    const Camera* camera = GetCamera();
    // Pixels divided by pixels per unit: 1920 pixels at a scale factor of 2 make a canvas 960
    // units wide.
    return (camera ? camera->PixelRect().Size() : Vec2(Screen::Size())) / ScaleFactor();
}

Vec2 Canvas::WorldToScreen(Vec2 point) const {
    const Camera* camera = GetCamera();
    return camera ? camera->WorldToScreen(point) : point;
}

Vec2 Canvas::ScreenToWorld(Vec2 point) const {
    const Camera* camera = GetCamera();
    return camera ? camera->ScreenToWorld(point) : point;
}

Object* Canvas::WidgetAt(Vec2 screenPosition) const {
    return HitTree(*GetObject(), ScreenToWorld(screenPosition));
}

void Canvas::Place() {
    RectTransform* rect = RectTransform::Of(GetObject());
    if (&Root() != this || Mode == RenderMode::World) return;
    const Vec2 size = Size();
    if (size != rect->Size()) rect->SetSize(size);

    const Camera* camera = GetCamera();
    const Object* parent = GetObject()->Parent();
    const Vec3 parentScale = parent ? parent->GetTransform()->WorldScale() : Vec3(1.f);
    // The parent's scale is divided out below, which is impossible when it is zero.
    if (parentScale.x * parentScale.y == 0.f) return;
    // With a camera, the canvas is scaled to fill the height of the view: a view 10 units high and
    // a canvas 1000 high give 0.01. Under a parent of scale 2 the local scale is then 0.005.
    const float scale = camera ? camera->ViewSize().y / size.y : ScaleFactor();
    Transform& transform = *GetTransform();
    transform.SetLocalScale(Vec3(scale / Vec2(parentScale), 1.f));
    transform.SetRotation(camera ? camera->GetTransform()->Rotation() : kNoRotation);
    transform.SetPosition(camera ? camera->GetTransform()->Position() + Vec3(0.f, 0.f, kDistanceFromCamera)
                                 : WithZ(Vec2(Screen::Size()) / 2.f));
}

void Canvas::Arrange() {
    Place();
    ArrangeTree(*GetObject());
}

void Canvas::Draw(DrawList& list) {
    if (!DrawsItself()) return;
    // A canvas that sorts itself still fades with the groups above it, but starts without a clip,
    // so masks above it do not cut it.
    DrawTree(*GetObject(), list, CanvasGroup::AlphaOf(GetObject()->Parent()), std::nullopt);
    // Keeps the last mask from clipping whatever is added to the list next.
    list.SetClip(std::nullopt);
}

bool Canvas::IsOverlay() const {
    return Root().Mode != RenderMode::World && !GetCamera();
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    // Outside World mode the canvas belongs to one camera, so identity decides and not its
    // position.
    return Root().Mode == RenderMode::World ? Drawable::IsSeenBy(camera) : &camera == GetCamera();
}

}  // namespace engine
