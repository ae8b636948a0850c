/// An earlier telling of the third story, in which the fallen Viduza does not know herself.
#pragma once

#include "story/scenes/scripts/ScriptedStory.h"

namespace engine {
class BlurEffect;
class SpriteRenderer;
}  // namespace engine

namespace game {

class StoryPost6Script_Old : public ScriptedStory {
public:
    static void Describe(Fields<StoryPost6Script_Old>& fields);

private:
    void Prepare() override;
    Routine Play() override;
    Routine LookDown();
    /// Fades `previous` out and the children of `part` in, one after another, and then rests.
    Routine ShowInTurn(Object* previous, float fadeOut, Object* part, float rest);
    Routine Weep();

    Ref<Object> _part1Object, _part2Object, _part3to6Object, _part7to8Object, _part9Object, _part10Object;
    Ref<Object> _part10Bg, _part13Object;
    Ref<SpriteRenderer> _part1Head1Renderer, _part1Head2Renderer;
    Ref<BlurEffect> _blur;
};

}  // namespace game
