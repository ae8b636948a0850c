/// Calls one action when its object is pressed and another when it is let go: a button that is held.
#pragma once

#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace engine {

class PressActions final : public Component, public PointerHandler {
public:
    static void Describe(Fields<PressActions>& fields);

private:
    void OnPointerDown(const PointerEvent&) override { _down(); }
    void OnPointerUp(const PointerEvent&) override { _up(); }

    Binding _down, _up;
};

}  // namespace engine
