/*
 * Turns anchors, pivot and size delta into a rectangle, and keeps the transform's local position
 * in step with it. Sizes are worked out on demand by climbing through the parents, while the
 * anchor point is cached in `_anchorPoint`. Anchors, pivot and size delta therefore change through
 * `Change`, which has the rectangles below refresh that cache with `FollowAnchors`. Tweens go
 * through the same setters.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace engine {

REGISTER_COMPONENT(RectTransform);

namespace {

Rect AnchorsOf(Anchor anchor) {
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    switch (anchor) {
        case Anchor::Centre: break;
        case Anchor::Top: return point(0.5f, 1.f);
        case Anchor::Bottom: return point(0.5f, 0.f);
        case Anchor::Left: return point(0.f, 0.5f);
        case Anchor::Right: return point(1.f, 0.5f);
        case Anchor::TopLeft: return point(0.f, 1.f);
        case Anchor::TopRight: return point(1.f, 1.f);
        case Anchor::BottomLeft: return point(0.f, 0.f);
        case Anchor::BottomRight: return point(1.f, 0.f);
        case Anchor::Fill: return {{0.f, 0.f}, {1.f, 1.f}};
        case Anchor::TopEdge: return {{0.f, 1.f}, {1.f, 1.f}};
        case Anchor::BottomEdge: return {{0.f, 0.f}, {1.f, 0.f}};
        case Anchor::LeftEdge: return {{0.f, 0.f}, {0.f, 1.f}};
        case Anchor::RightEdge: return {{1.f, 0.f}, {1.f, 1.f}};
    }
    return point(0.5f, 0.5f);
}

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    // `SetAnchor` overwrites both anchors and the pivot, so a preset applied after those fields
    // would replace them.
    fields
        .Add(
            "anchor", [](RectTransform& rect) { return rect._preset; }, &RectTransform::SetAnchor)
        .Add("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Add("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Add("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Add("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Add("at", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

RectTransform* RectTransform::Of(Object* object) {
    if (auto* existing = object->Get<RectTransform>()) return existing;
    auto* rect = object->Add<RectTransform>();
    // The size delta starts at 0, so with these anchors the rectangle is exactly as large as its
    // parent's.
    rect->SetAnchor(Anchor::Fill);
    return rect;
}

void RectTransform::SetAnchor(Anchor anchor) {
    const Rect anchors = AnchorsOf(anchor);
    _preset = anchor;
    _anchorMin = anchors.min;
    _anchorMax = anchors.max;
    // Must come last: the anchors above are written directly, and it is this call that makes the
    // rectangles follow. "TopEdge", for one, gets the pivot (0.5, 1).
    SetPivot(anchors.Centre());
}

Rect RectTransform::Area() const {
    const Vec2 size = Size();
    // The pivot is the origin: with pivot (1, 1) and size (120, 120) this runs from (-120, -120)
    // to (0, 0).
    return {-_pivot * size, (1.f - _pivot) * size};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto [low, high] = Area();
    const auto corner = [&](float x, float y) { return GetTransform()->ToWorld(Vec3(x, y, 0.f)); };
    return {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
}

Tween RectTransform::MoveTo(Vec2 anchoredPosition, float duration) {
    return Tweens::To(
        this, [this] { return AnchoredPosition(); }, [this](Vec2 at) { SetAnchoredPosition(at); }, anchoredPosition,
        duration);
}

Tween RectTransform::MoveXTo(float anchoredX, float duration) {
    return Tweens::To(
        this, [this] { return AnchoredPosition().x; },
        [this](float x) {
            // Reads y afresh at each step, so that a change made to it meanwhile survives.
            SetAnchoredPosition({x, AnchoredPosition().y});
        },
        anchoredX, duration);
}

Tween RectTransform::ResizeTo(Vec2 sizeDelta, float duration) {
    return Tweens::To(
        this, [this] { return _sizeDelta; }, [this](Vec2 size) { SetSizeDelta(size); }, sizeDelta, duration);
}

void RectTransform::FollowAnchors() {
    const Rect parent = ParentArea();
    // The point between the anchors that the pivot marks. In a parent from -100 to 100, anchors at
    // 1 give 100, and an anchored x of -40 a local x of 60.
    const Vec2 anchorPoint = parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    if (anchorPoint == _anchorPoint) return;
    // Read before the cache changes, since it is measured from the old anchor point. Writing it
    // back afterwards moves the object along with its anchors.
    const Vec2 position = AnchoredPosition();
    _anchorPoint = anchorPoint;
    SetAnchoredPosition(position);
}

void RectTransform::Change(Vec2& property, Vec2 value) {
    property = value;
    // The order of the visits doesn't matter: an anchor point depends on the sizes and pivots
    // above it, not on positions.
    for (auto* rect : GetObject()->GetAllInChildren<RectTransform>(Search::IncludeInactive)) rect->FollowAnchors();
}

Rect RectTransform::ParentArea() const {
    const Object* parent = GetObject()->Parent();
    // The search begins at the parent, or the object would find its own rectangle.
    const RectTransform* rect = parent ? parent->GetInParents<RectTransform>() : nullptr;
    return rect ? rect->Area() : Rect{};
}

}  // namespace engine
