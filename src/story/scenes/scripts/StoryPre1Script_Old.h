/// An earlier telling of the first story: Doda sees a star go out, and turns to a crystal.
#pragma once

#include "story/scenes/scripts/ScriptedStory.h"

namespace engine {
class SpriteBlurEffect;
class SpriteRenderer;
}  // namespace engine

namespace game {

class StoryPre1Script_Old : public ScriptedStory {
public:
    static void Describe(Fields<StoryPre1Script_Old>& fields);

private:
    void Prepare() override;
    Routine Play() override;
    Routine WatchStar();
    Routine TurnToCrystal();

    Ref<SpriteRenderer> scarf1, scarf2, star, glow, dodaHead1, dodaHead2;
    Ref<Transform> clouds;
    Ref<SpriteBlurEffect> crystalBlur, dodaBody;
};

}  // namespace game
