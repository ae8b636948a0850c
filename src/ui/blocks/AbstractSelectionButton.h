/// Base of the numbered buttons on the swipe pages, which are pressed through their collider.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace game {

class AbstractSelectionButton : public Component, public PointerHandler {
public:
    static void Describe(Fields<AbstractSelectionButton>& fields);

    virtual void InitButton(int number) = 0;
    virtual void OnMouseDownCallback() = 0;

    /// Ignored unless activated, and while a page slides.
    void OnPointerDown(const PointerEvent& event) override;

    int num = 0;  ///< The theme or stage that it stands for.
    bool IsActivated = false;
};

}  // namespace game
