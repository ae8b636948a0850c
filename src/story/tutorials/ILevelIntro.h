/// What a level's tutorial script offers to the level's start.
#pragma once

namespace game {

class ILevelIntro {
public:
    virtual ~ILevelIntro() = default;

    /// Called once per level start, with drawing disabled. Drawing must be enabled again by the time the tutorial ends.
    virtual void StartIntro() = 0;
};

}  // namespace game
