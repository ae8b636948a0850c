/// Opens the web address of a link in its object's text when the link is clicked.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace game {

/// Only http and https addresses are opened.
class LinkHandler : public Component, public PointerHandler {
private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace game
