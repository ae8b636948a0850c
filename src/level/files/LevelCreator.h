/// Builds a level from a level file.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class LevelCreator : public Component {
public:
    std::vector<Object*> LoadLevel(const std::string& loadFilePath, int idOffset, bool startDisabled,
                                   int loadObjectLimit = -1);
    /// Destroys the level's objects at once.
    void ClearLevel();
};

}  // namespace game
