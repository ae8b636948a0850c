/// Calls one method of a handler interface on an object's running components.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

template <class Handler>
Handler* AsRunning(Component* component) {
    return component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
bool HasRunning(const Object& object) {
    return std::ranges::any_of(object.Components(), &AsRunning<Handler>);
}

/// A handler may destroy the object; the rest then hear nothing.
template <class Handler, class... Parameters>
void SendToHandlers(Object* object, void (Handler::*method)(Parameters...), const auto&... arguments) {
    if (!object) return;
    for (Component* component : object->Components()) {
        if (Handler* handler = AsRunning<Handler>(component)) {
            Guarded("a widget's handler", [&] { (handler->*method)(arguments...); });
        }
    }
}

}  // namespace engine
