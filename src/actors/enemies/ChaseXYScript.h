/// An enemy that keeps level with one bee along one axis while the bees walk, and stops at obstacles.
#pragma once

#include "engine/animation/Animator.h"
#include "level/objects/LevelSerializable.h"

namespace game {

class GenericEnemyScript;

class ChaseXYScript : public LevelSerializable {
public:
    static void Describe(Fields<ChaseXYScript>& fields);

    float moveSpeed = 5.f;     ///< World units a second.
    bool isChaseX = false;     ///< Otherwise it runs along y.
    bool isChaseDoda = false;  ///< Otherwise it chases the red bee, or the boss runner.
    AnimatorControllerPtr viduzaController;

    void BeginPlay() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Stand();

    Ref<GenericEnemyScript> enemyScript;
    Ref<Object> target;
    Ref<Animator> anim;
};

}  // namespace game
