/// The first story: the Void drinks the colour, and Doda sets out.
#pragma once

#include "story/scenes/scripts/ScriptedStory.h"

namespace game {

class StoryPre1Script : public ScriptedStory {
private:
    Routine Play() override;
};

}  // namespace game
