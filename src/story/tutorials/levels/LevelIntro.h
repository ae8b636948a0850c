/// Base of the tutorial scripts that play as their level opens, unless the level has only been restarted.
#pragma once

#include "level/objects/LevelSerializable.h"
#include "story/tutorials/ILevelIntro.h"

namespace game {

class IntroManager;

class LevelIntro : public LevelSerializable, public ILevelIntro {
public:
    void StartIntro() override;

protected:
    /// Seconds before a tap counts, for a step that the player should at least glance at.
    static constexpr float kGlanceDelay = 0.5f;

    LevelIntro() : LevelSerializable(ObjectType::Misc) {}

    static bool IsRestart();

    virtual void EnqueueSteps(IntroManager& intro) = 0;
    virtual void OnIntroEnded();
};

}  // namespace game
