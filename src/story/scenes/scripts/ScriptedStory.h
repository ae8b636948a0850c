/// Base of the stories whose timeline is a script, with the few words that such a script is written in.
#pragma once

#include "engine/tween/Tween.h"
#include "story/scenes/StoryBase.h"

namespace game {

class ScriptedStory : public StoryBase {
protected:
    /// Readies the scene, lets the opening transition clear, and plays.
    void OnStart() override;
    virtual void Prepare() { StoryInit(); }
    /// The timeline, in game time.
    virtual Routine Play() = 0;

    /// Switches a part on. Like `Child`, it throws when the scene lacks what the script names.
    Object* BeginPart(std::string_view name) const;
    static Object* Child(const Object* part, std::string_view name);

    static Sequence FadeIn(Object* object, float duration);
    /// Also switches the object off afterwards, so that nothing in it goes on moving or sparkling.
    static void FadeOut(Object* object, float duration);
    static void MoveBy(Object* object, Vec2 offset, float duration);
    static void End();
};

}  // namespace game
