/// Delivers pointer events to widgets and colliders, and keeps the focus. It runs by itself, before the update hooks.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace engine::EventSystem {

/// The object that keyboard and gamepad act on, if any.
Object* Selected();
void SetSelected(Object* object);

/// The widget that a press at this screen position would land on, if any.
Object* WidgetAt(Vec2 screenPosition);
/// Whether the first touch, or without touches the mouse, is over a widget that catches the pointer.
bool IsPointerOverWidget();

/// Where the middle of a widget, or the position of an object in the world, is on the screen, in pixels.
Vec2 ScreenPositionOf(Object* object);

}  // namespace engine::EventSystem
