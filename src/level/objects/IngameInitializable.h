/// Base of the components that are told when a level starts, and when play resumes after a failed attempt.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class IngameInitializable : public Component {
public:
    /// The game controller has its bees, but the level objects have yet to begin play.
    virtual void OnInitialize() = 0;
    /// The last checkpoint has been restored and the screen is clear again.
    virtual void OnPostRestart() = 0;
};

}  // namespace game
