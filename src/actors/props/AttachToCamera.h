/// Hands the canvas on its object to the level's camera when play begins.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace game {

class AttachToCamera : public LevelSerializable {
public:
    void BeginPlay() override;
};

}  // namespace game
