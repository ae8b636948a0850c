/// A control that does something when it is clicked or "Enter" is pressed on it.
#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// In a scene file: {"click": "Drawer.Close"}.
class Button final : public Selectable {
public:
    static void Describe(Fields<Button>& fields);

    /// As if the player had: nothing happens unless it is interactable.
    void Click() {
        if (IsInteractable()) Activate();
    }

    Event<> OnClick;

private:
    void Activate() override;

    Binding _click;
};

}  // namespace engine
