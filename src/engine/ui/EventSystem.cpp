/*
 * Runs the widgets' part of a frame and holds the selection that pointer, focus scopes and keys
 * share. The order in `Update` matters: canvases are placed before the pointer is tested against
 * them, and the scopes come after the pointer, since a press can clear the selection and they may
 * fill it again. Only then do steps and "Enter" go to whatever is selected.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SendToHandlers.h"

namespace engine {
namespace {

/// Turns a held direction into steps: one at once, and after a pause many.
class StepRepeater {
public:
    IVec2 Next() {
        constexpr float kFirstPause = 0.4f, kPause = 0.11f, kThreshold = 0.5f;
        const Vec2 tilt(Input::Axis("Horizontal"), Input::Axis("Vertical"));
        // The stronger axis wins and a tie goes to the vertical one, so a step is never diagonal.
        const int axis = std::abs(tilt.x) > std::abs(tilt.y) ? 0 : 1;
        IVec2 direction(0);
        if (std::abs(tilt[axis]) > kThreshold) direction[axis] = tilt[axis] > 0.f ? 1 : -1;

        const bool changed = std::exchange(_held, direction) != direction;
        _wait -= Time::UnscaledDelta();
        // A change of direction skips the wait. A direction held from 0 s steps at once, again
        // after 0.4 s, and then about every 0.11 s.
        if (!changed && _wait > 0.f) return IVec2(0);
        _wait = changed ? kFirstPause : kPause;
        return direction;
    }

private:
    IVec2 _held{0};
    float _wait = 0.f;
};

Ref<Object> selected;
PointerRouter pointers;
StepRepeater steps;

void Update() {
    for (Canvas* canvas : World::FindAll<Canvas>()) canvas->Place();
    pointers.Update();
    FocusScope::KeepFocus();
    if (!selected) {
        // Forgets the held direction, so that one still held when something is selected again
        // counts as new and steps at once.
        steps = {};
        return;
    }
    if (const IVec2 step = steps.Next(); step != IVec2(0)) SendToHandlers(selected, &FocusHandler::OnMove, step);
    if (Input::Pressed("Enter")) SendToHandlers(selected, &FocusHandler::OnSubmit);
}

const FrameTask updateTask{Phase::Widgets, &Update};
const FrameTask resetTask{Phase::Reset, [] { pointers = {}; }};

}  // namespace

Object* EventSystem::Selected() {
    return selected;
}

void EventSystem::SetSelected(Object* object) {
    if (object == selected) return;
    // The new selection is stored before any handler runs, so `OnDeselect` already finds the new
    // object in `Selected`.
    SendToHandlers(std::exchange(selected, object), &FocusHandler::OnDeselect);
    SendToHandlers(object, &FocusHandler::OnSelect);
}

Object* EventSystem::WidgetAt(Vec2 screenPosition) {
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        if (Object* widget = canvas->WidgetAt(screenPosition)) return widget;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverWidget() {
    return WidgetAt(Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position);
}

Vec2 EventSystem::ScreenPositionOf(Object* object) {
    const auto* rect = object->Get<RectTransform>();
    const Vec2 position = object->GetTransform()->ToWorld(rect ? rect->Area().Centre() : Vec2(0.f));
    if (const Canvas* canvas = Canvas::Of(object)) return canvas->WorldToScreen(position);
    const Camera* camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreen(position)) : position;
}

}  // namespace engine
