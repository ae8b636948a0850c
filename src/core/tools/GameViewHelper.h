/// The part of the window that the game draws in.
#pragma once

#include "core/Prelude.h"
#include "engine/window/Screen.h"

namespace game::GameViewHelper {

/// In pixels.
inline Rect GetRect() {
    return {Vec2(0.f), Vec2(Screen::Size())};
}

}  // namespace game::GameViewHelper
