/// The tutorial on checkpoints. It speaks again when the bee reaches the first of its two crystals.
#pragma once

#include "story/tutorials/levels/LevelIntro.h"

namespace game {

class BeeScript;

class Intro_1_MultiEnd : public LevelIntro {
public:
    static void Describe(Fields<Intro_1_MultiEnd>& fields);

private:
    void EnqueueSteps(IntroManager& intro) override;
    void PointAtOtherCrystal(BeeScript* bee);
    Object* CrystalAwayFrom(Vec3 place) const;

    Ref<Object> _crystal1, _crystal2, _beeObject;
};

}  // namespace game
