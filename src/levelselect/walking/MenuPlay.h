/// Lets a bee be drawn and walked in the menu scene, with the level's referee but none of its controls.
#pragma once

namespace game {
class BeeScript;
}

namespace game::MenuPlay {

void Begin(BeeScript& bee);

}  // namespace game::MenuPlay
