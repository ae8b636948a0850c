/// Gives an object a rectangle, anchored to the nearest rectangle above it.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Sets the anchors and the pivot together. The edges stretch along that side of the parent.
// clang-format off
enum class Anchor {
    Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight,
    Fill, TopEdge, BottomEdge, LeftEdge, RightEdge
};
// clang-format on

/// In a scene file: {"anchor": "TopRight", "at": [-40, -40], "size": [120, 120]}. Along an axis that stretches, "size"
/// is added to the parent's. The object's position is its pivot, so moving the transform moves the rectangle too.
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// The object's rectangle. An object that has none gets one that fills its parent.
    static RectTransform* Of(Object* object);

    void SetAnchor(Anchor anchor);
    /// Fractions of the parent's rectangle, from its bottom left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { Change(_anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Change(_anchorMax, anchor); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(GetTransform()->LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { GetTransform()->SetLocalPosition(_anchorPoint + position); }
    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(_sizeDelta, size); }
    Vec2 Size() const { return ParentArea().Size() * (_anchorMax - _anchorMin) + _sizeDelta; }
    void SetSize(Vec2 size) { SetSizeDelta(size - Size() + _sizeDelta); }

    /// In the object's own space.
    Rect Area() const;
    /// Clockwise from the bottom left.
    std::array<Vec3, 4> WorldCorners() const;

    /// Tweens, whose target is this component.
    Tween MoveTo(Vec2 anchoredPosition, float duration);
    Tween MoveXTo(float anchoredX, float duration);
    Tween ResizeTo(Vec2 sizeDelta, float duration);

    /// Follows the parent's rectangle. Setters and canvases see to this.
    void FollowAnchors();

private:
    void OnCreate() override { FollowAnchors(); }
    void Change(Vec2& property, Vec2 value);
    Rect ParentArea() const;

    Anchor _preset = Anchor::Centre;
    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _sizeDelta{0.f};
    Vec2 _anchorPoint{0.f};  ///< In the parent's space, as last followed.
};

}  // namespace engine
