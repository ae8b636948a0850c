/// A call that a scene file sets up: one described action of one component.
#pragma once

#include <string>

#include "engine/scene/Value.h"

namespace engine {

class Component;

/// In a scene file: "Drawer.Close", or {"call": "Drawer.Open", "argument": 2}. Before the point stands a link;
/// ".Close" means the object itself, and "^.Close" the nearest object on or above it that has the action.
struct Binding {
    Ref<Component> target;
    std::string action;
    Value argument;

    /// Does nothing once the target is gone. `supplied` (a toggle's state, say) serves where no argument is bound.
    void operator()(const Value& supplied = {}) const;
};

}  // namespace engine
