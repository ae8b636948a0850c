/// Tells the reloaded base level scene that its level is being restarted, and which level that is.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// Lives on an object "RestartLevelHolder" that is kept across the load, until the level loader has read it.
class RestartInfoHolder : public Component {
public:
    std::string _levelName;
};

}  // namespace game
