/// Plays a level's opening camera move as its title fades, and then removes itself.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Binding.h"
#include "level/objects/IngameInitializable.h"

namespace game {

class StartCameraTransition : public IngameInitializable {
public:
    static void Describe(Fields<StartCameraTransition>& fields);

    void OnInitialize() override;
    void OnPostRestart() override {}
    void RunTransition();

private:
    Routine CleanUpWhenPlayed(Ref<Animator> animator);

    AnimatorControllerPtr _animatorController;
    std::string _startTrigger = "Start";
    std::string _startTriggerSuperThing = "StartThin";  ///< For super-thin screens.
    std::vector<Binding> _eventOnTransition;
};

}  // namespace game
