/// The interfaces through which a component hears the pointer and the focus.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Controls.h"

namespace engine {

class Object;

/// Positions are pixels from the lower left corner of the screen.
struct PointerEvent {
    MouseButton button = MouseButton::Left;  ///< A finger counts as the left button.
    Vec2 position{0.f};
    Vec2 delta{0.f};  ///< Since the previous frame.
    Vec2 pressPosition{0.f};
    bool dragging = false;

    bool IsMoving() const { return delta != Vec2(0.f); }
};

/// On a canvas, the object's rectangle catches the pointer; in the world, its collider does. An event goes to the
/// enabled handlers of the nearest object, from the one that was hit upwards, that has any.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// For the object that was pressed, wherever the pointer is by now.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object that was pressed, unless something above it took the press for a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// Found separately from the `PointerHandler`, so that a list scrolls when one of its buttons is dragged.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(Vec2 /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// For the object that keyboard and gamepad act on.
class FocusHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// The "Enter" action.
    virtual void OnSubmit() {}
    /// One step along an axis.
    virtual void OnMove(IVec2 /*direction*/) {}

protected:
    ~FocusHandler() = default;
};

}  // namespace engine
