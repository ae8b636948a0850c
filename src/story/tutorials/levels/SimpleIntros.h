/// The tutorials that only show a new thing and say what it does.
#pragma once

#include "story/tutorials/levels/LevelIntro.h"

namespace game {

class GenericEnemyScript;

/// Orbs.
class Intro1_3 : public LevelIntro {
public:
    static void Describe(Fields<Intro1_3>& fields);

private:
    void EnqueueSteps(IntroManager& intro) override;

    Ref<GenericEnemyScript> enemy;
};

/// Fences and their switches.
class Intro2_1 : public LevelIntro {
public:
    static void Describe(Fields<Intro2_1>& fields);

private:
    void EnqueueSteps(IntroManager& intro) override;

    Ref<Object> button;
};

class IntroBoost : public LevelIntro {
private:
    void EnqueueSteps(IntroManager& intro) override;
};

class IntroFreeze : public LevelIntro {
public:
    static void Describe(Fields<IntroFreeze>& fields);

private:
    void EnqueueSteps(IntroManager& intro) override;

    Ref<Object> stopPowerUp;
};

class IntroShield : public LevelIntro {
public:
    static void Describe(Fields<IntroShield>& fields);

private:
    void EnqueueSteps(IntroManager& intro) override;

    Ref<Object> shield;
};

}  // namespace game
