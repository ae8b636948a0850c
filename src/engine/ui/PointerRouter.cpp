/*
 * Turns touches, mouse buttons and the wheel into events for the handlers of widgets and
 * colliders. Each press lives in `_presses` from `Begin` through `Move` to `End`, under the id of
 * its finger or button. Its targets are looked up once, at the start, so the later events reach
 * the same objects wherever the pointer goes. Hovering is tracked apart from presses, in
 * `_hovered`.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SendToHandlers.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

/// Of the screen's shorter side: how far a press may wander and still be a click.
constexpr float kDragThreshold = 0.015f;
// Buttons share the map of presses with fingers, so their ids are counted from here to keep the
// two apart.
constexpr int kMouseButtonIds = -100;

template <class Handler>
Object* NearestWith(Object* object) {
    while (object && !HasRunning<Handler>(*object)) object = object->Parent();
    return object;
}

/// Of the colliders at that point, the one nearest the camera that has someone to tell.
Object* ColliderAt(Vec2 screenPosition) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    Object* nearest = nullptr;
    for (const Collider* collider : Physics::OverlapPoint(camera->ScreenToWorld(screenPosition))) {
        Object* object = collider->GetObject();
        // A collider with no handler on or above it is passed over, so it does not shield those
        // behind it.
        if (!NearestWith<PointerHandler>(object) && !NearestWith<DragHandler>(object)) continue;
        // A smaller z counts as nearer; at equal z the later one in the list wins.
        if (!nearest || object->GetTransform()->Position().z <= nearest->GetTransform()->Position().z) nearest = object;
    }
    return nearest;
}

Object* ObjectAt(Vec2 screenPosition) {
    Object* widget = EventSystem::WidgetAt(screenPosition);
    return widget ? widget : ColliderAt(screenPosition);
}

}  // namespace

void PointerRouter::Update() {
    Hover();
    FollowTouches();
    FollowButton(MouseButton::Right);
    FollowButton(MouseButton::Middle);
    if (const Vec2 notches = Input::MouseWheel(); notches != Vec2(0.f)) {
        SendToHandlers(NearestWith<DragHandler>(ObjectAt(Input::MousePosition())), &DragHandler::OnWheel, notches);
    }
}

// A mouse left lying on a list must not take the focus from the keyboard as the list scrolls under it.
void PointerRouter::Hover() {
    const bool pointing = Input::LastDevice() == InputDevice::Mouse || !Input::Touches().empty();
    const PointerEvent event{.position = Input::MousePosition()};
    // When nothing is pointing the result is null, so the object hovered until now still gets its
    // exit.
    Object* hovered = pointing ? NearestWith<PointerHandler>(ObjectAt(event.position)) : nullptr;
    if (hovered == _hovered) return;
    SendToHandlers(std::exchange(_hovered, hovered), &PointerHandler::OnPointerExit, event);
    SendToHandlers(_hovered, &PointerHandler::OnPointerEnter, event);
}

void PointerRouter::FollowTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch.fingerId, MouseButton::Left, touch.position);
        Move(touch.fingerId, touch.position);
        // `Begin`, `Move` and `End` can all run in one frame for a short tap. A touch that is over
        // without having ended normally gets its up event but no click.
        if (touch.IsOver()) End(touch.fingerId, touch.phase == TouchPhase::Ended);
    }
}

void PointerRouter::FollowButton(MouseButton button) {
    const int id = kMouseButtonIds + static_cast<int>(button);
    if (Input::MousePressed(button)) Begin(id, button, Input::MousePosition());
    Move(id, Input::MousePosition());
    if (Input::MouseReleased(button)) End(id, true);
}

void PointerRouter::Begin(int id, MouseButton button, Vec2 position) {
    Object* hit = ObjectAt(position);
    // Both targets are sought upwards from the same hit and may differ: for a button in a list,
    // the button is pressed and the list is dragged.
    const Press& press = _presses[id] = {{.button = button, .position = position, .pressPosition = position},
                                         NearestWith<PointerHandler>(hit),
                                         NearestWith<DragHandler>(hit)};
    // Comes before `OnPointerDown`, so that a handler which selects its object there is not
    // undone.
    if (press.pressed != EventSystem::Selected()) EventSystem::SetSelected(nullptr);
    SendToHandlers(press.pressed, &PointerHandler::OnPointerDown, press.event);
}

void PointerRouter::Move(int id, Vec2 position) {
    const auto found = _presses.find(id);
    if (found == _presses.end()) return;
    auto& [event, pressed, dragged] = found->second;
    // Stores the new position and subtracts the old one: from x 100 to 110 the delta is 10.
    event.delta = position - std::exchange(event.position, position);
    if (!dragged || !event.IsMoving()) return;

    if (!event.dragging) {
        // On a screen of 1920 by 1080 this is 0.015 * 1080 = 16.2 pixels. Once past it, the drag
        // goes on even if the pointer returns.
        const float threshold = kDragThreshold * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
        if (glm::distance(position, event.pressPosition) < threshold) return;
        event.dragging = true;
        // A drag taken by another object ends the press: it gets its up event now and is cleared,
        // so `End` cannot click it. An object that handles both keeps its press.
        if (pressed != dragged) SendToHandlers(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
        SendToHandlers(dragged, &DragHandler::OnBeginDrag, event);
    }
    SendToHandlers(dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::End(int id, bool mayClick) {
    // Takes the press out of the map before any handler runs, so changes to the map from there
    // cannot touch it.
    const auto entry = _presses.extract(id);
    if (!entry) return;
    const auto& [event, pressed, dragged] = entry.mapped();
    // Decided before `OnPointerUp` is sent, since that handler may move or hide what lies under
    // the pointer.
    const bool clicked = mayClick && pressed && NearestWith<PointerHandler>(ObjectAt(event.position)) == pressed;
    SendToHandlers(pressed, &PointerHandler::OnPointerUp, event);
    if (clicked) SendToHandlers(pressed, &PointerHandler::OnPointerClick, event);
    if (event.dragging) SendToHandlers(dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace engine
