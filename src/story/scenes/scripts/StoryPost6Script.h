/// The third story: Doda finds Viduza.
#pragma once

#include "story/scenes/scripts/ScriptedStory.h"

namespace game {

class StoryPost6Script : public ScriptedStory {
private:
    Routine Play() override;
    /// A picture, and a second and a half later its line.
    Routine Speak(Object* part, std::string picture);
};

}  // namespace game
