/// The ways out of a level that is being played: starting it again, and going back to the map.
#pragma once

#include "level/flow/RestartInfoHolder.h"

namespace game {

/// The flows keep no state and are static, because the screen that starts one is closed before it ends. The component
/// is there for buttons to bind to.
class RestartWorldLevelScript : public Component {
public:
    using RestartInfoHolder = game::RestartInfoHolder;

    static void Describe(Fields<RestartWorldLevelScript>& fields);

    static void RestartLevel() { Restart(false); }
    /// From the level-won overlay, when the stage has moved on: plays the level just won again.
    static void RestartLevelAtEndLevel();
    static void RestartLevelAtEndStage() { Restart(true); }
    static void onExitToMainMenu();

private:
    static void Restart(bool restartAtEnd);
};

}  // namespace game
