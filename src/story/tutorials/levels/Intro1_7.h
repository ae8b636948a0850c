/// The tutorial that introduces the red bee.
#pragma once

#include "story/tutorials/levels/LevelIntro.h"

namespace game {

class EndPointScript;

class Intro1_7 : public LevelIntro {
public:
    static void Describe(Fields<Intro1_7>& fields);

private:
    void EnqueueSteps(IntroManager& intro) override;
    void OnIntroEnded() override;

    Ref<EndPointScript> redEnd, blueEnd;
    float tweenDur = 0.5f;  ///< Seconds that she takes to the middle of the screen, and back.
};

}  // namespace game
