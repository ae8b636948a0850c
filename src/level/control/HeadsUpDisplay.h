/// What the level runtime asks of the heads-up display. Each call does nothing while there is none.
#pragma once

#include "ui/hud/PlayingCanvasScript.h"

namespace game::HeadsUpDisplay {

using Element = PlayingCanvasScript::UIElements;

/// Null unless it is open.
PlayingCanvasScript* Find();
void Open();
void Close();
void SetAvailable(std::initializer_list<Element> elements, bool available);

}  // namespace game::HeadsUpDisplay
