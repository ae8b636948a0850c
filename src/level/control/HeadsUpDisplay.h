/// What the level runtime asks of the heads-up display. Each call does nothing while there is none.
#pragma once

#include <initializer_list>

namespace game {
class PlayingCanvasScript;
}  // namespace game

namespace game::HeadsUpDisplay {

/// The display's controls, which the level runtime shows and hides.
enum class UIElements { RIGHT, LEFT, PLAY, COSTTEXT, BLANCBAR, SETTINGS, INFO, SCORE, STOP };
using Element = UIElements;

/// Null unless it is open.
PlayingCanvasScript* Find();
void Open();
void Close();
void SetAvailable(std::initializer_list<Element> elements, bool available);

}  // namespace game::HeadsUpDisplay
