/*
 * Puts an animator on the main camera, triggers the opening move, and removes both the animator
 * and itself once that has played. In the level creator the move starts at once; elsewhere it
 * waits for the title to end. A routine then watches the animation's progress.
 */
#include "visuals/camera/StartCameraTransition.h"

#include "core/constants/GeneralString.h"
#include "core/tools/GeneralTools.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "ui/overlays/OverlayText.h"

namespace game {

REGISTER_COMPONENT(StartCameraTransition);

void StartCameraTransition::Describe(Fields<StartCameraTransition>& fields) {
    fields.Add("_animatorController", &StartCameraTransition::_animatorController)
        .Add("_startTrigger", &StartCameraTransition::_startTrigger)
        .Add("_startTriggerSuperThing", &StartCameraTransition::_startTriggerSuperThing)
        .Add("_eventOnTransition", &StartCameraTransition::_eventOnTransition);
}

void StartCameraTransition::OnInitialize() {
    if (GeneralTools::GetBaseLevelName() == GeneralString::LevelCreatorScene) return RunTransition();
    if (OverlayText* title = OverlayText::Instance())
        title->OnEnd.Subscribe(this, &StartCameraTransition::RunTransition);
}

void StartCameraTransition::RunTransition() {
    if (!Camera::Main()) return Log::Info("[SCT] Camera not found");
    if (!_animatorController) return Log::Info("[SCT] Animator controller not set");
    Animator* animator = Camera::Main()->GetObject()->GetOrAdd<Animator>();
    for (const Binding& call : _eventOnTransition) call();
    animator->SetController(_animatorController);
    animator->SetTrigger(GeneralTools::IsSuperThinScreen() ? _startTriggerSuperThing : _startTrigger);
    // Should the move be started twice, the earlier watcher is stopped, so that only one is left
    // to clean up.
    StopAllRoutines();
    StartRoutine(CleanUpWhenPlayed(animator));
}

// The animator may go while this waits, so it is checked after each frame; without it the loop
// ends and just this component is removed.
Routine StartCameraTransition::CleanUpWhenPlayed(Ref<Animator> animator) {
    co_await EndOfFrame();
    do {
        co_await NextFrame();
    } while (animator && animator->NormalizedTime() < 1.f);
    Log::Info("[SCT] Ended");
    if (animator) animator->Destroy();
    Destroy();
}

}  // namespace game
