/// Reloads the level selection, after the player has erased the saved progress.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class RestartLevelSelection : public Component {
public:
    static void Describe(Fields<RestartLevelSelection>& fields);

    void Restart();
};

}  // namespace game
