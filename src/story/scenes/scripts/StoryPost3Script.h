/// The second story: a crystal remembers the morning, and a spark falls from the peak.
#pragma once

#include "story/scenes/scripts/ScriptedStory.h"

namespace game {

class StoryPost3Script : public ScriptedStory {
private:
    Routine Play() override;
    Routine TouchCrystal();
    Routine RememberMorning();
    Routine CatchSpark();
    Routine PullBack();
    Routine ShowText(Object* part, std::string prefix, float backgroundFade);

    Ref<Object> part6Duplicate1;
};

}  // namespace game
