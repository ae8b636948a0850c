/// The base of the controls: can be pointed at, pressed, and reached by keyboard and gamepad, and shows it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace engine {

class Selectable : public Component, public PointerHandler, public FocusHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    /// Running, and not switched off by itself or by a canvas group.
    bool IsInteractable() const;
    bool CanTakeFocus() const;
    bool IsSelected() const;
    void Select();
    /// The control that a step in this direction leads to, if any.
    Selectable* Neighbour(IVec2 direction) const;

    bool Interactable = true;
    bool Navigable = true;  ///< False for a control that only the pointer uses: it never takes the focus.
    /// Where steps lead. Without a link, to the nearest control that way in the same scope or canvas.
    Ref<Selectable> Up, Down, Left, Right;
    Ref<Object> FocusMark;  ///< Shown while the control has the focus, except to a player using touch.
    Ref<Transform> Body;    ///< Swells under the focus or the mouse, and dips when pressed.

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;
    void OnMove(IVec2 direction) override;

    /// Clicked, or "Enter" pressed on it, while interactable.
    virtual void Activate() {}

private:
    Selectable* NearestTowards(Vec2 direction) const;

    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace engine
