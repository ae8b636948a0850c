/// Plays a picture story after its level is won, if the player has not seen it yet.
#pragma once

#include "level/ending/EndLevelTransitionAddon.h"

namespace game {

class StartStoryEndLevelAddon : public EndLevelTransitionAddon {
public:
    static void Describe(Fields<StartStoryEndLevelAddon>& fields);

    bool Begin() override;
    bool WillRun() override;

private:
    std::string _storyLevel;     ///< The story's scene.
    bool _goBackToMenu = false;  ///< The map follows the story, in place of the next level.
};

}  // namespace game
