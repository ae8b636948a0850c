/// The press that leaves a menu.
#pragma once

#include "core/Prelude.h"
#include "engine/input/Input.h"

namespace game {

/// Whether "Pause" or "Cancel" went down. It takes both, since Escape is both and must close only one screen.
inline bool TakeBackAction() {
    if (!Input::Pressed("Pause") && !Input::Pressed("Cancel")) return false;
    Input::Consume("Pause");
    Input::Consume("Cancel");
    return true;
}

}  // namespace game
