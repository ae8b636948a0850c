/// What the overlays of the map and of the story strip share.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace game {
class MenuLevelSelectHorizontal;
}

namespace game::OverlayTools {

/// On a very thin screen, scales a canvas by its width and its height alike.
void FitThinScreen(const Object& screen);

/// Shows each of a scroller's arrow buttons only while there is a page to go to that way. Any of them may be null.
void ShowPageArrows(const MenuLevelSelectHorizontal* scroller, Object* previous, Object* next);
/// What those buttons do.
void TurnPage(MenuLevelSelectHorizontal* scroller, bool isLeft);

}  // namespace game::OverlayTools
