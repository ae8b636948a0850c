/// Base of the level objects that can take over the end of a won stage, and load the next scene themselves.
#pragma once

#include <string>

#include "level/objects/LevelSerializable.h"

namespace game {

class EndLevelTransitionAddon : public LevelSerializable {
public:
    /// Some add-on in the loaded scenes will run.
    static bool HasTransitionAddons();
    /// No add-on refuses the fade.
    static bool IsFadeAllowed();
    /// Begins each add-on for as long as they take over. True when all did, so also when there is none.
    static bool RunTransitionAddons();

    /// True when it has taken over, so that the caller loads no scene.
    virtual bool Begin() { return false; }
    virtual bool WillRun() { return false; }
    /// Whether the usual fade to white may cover the screen before `Begin`.
    virtual bool CanFade() { return true; }

protected:
    /// Has the map follow the story, at the stage just played.
    static void PrepareReturnToMenu();
    /// Prepares what follows the story (the next stage, or the menu), fades to white, and loads the story's scene.
    void PlayStory(const std::string& storyLevel, float fadeDuration, float fadeDelay, bool returnToMenu);
};

/// A simpler kind of ending, which is only asked to begin.
class EndLevelAddon : public LevelSerializable {
public:
    virtual bool Begin() { return false; }
};

}  // namespace game
