#include "actors/scenery/DialogInteractable.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DialogInteractable, LevelInteractable);

void DialogInteractable::Describe(Fields<DialogInteractable>& fields) {
    fields.Add("_dialogSequenceId", &DialogInteractable::_dialogSequenceId);
}

void DialogInteractable::TriggerUniversal(Vec3 triggerPosition) {
    LevelInteractable::TriggerUniversal(triggerPosition);
    // PENDING(DialogCanvas): if the canvas exists and StringManager::GetDialogSequence(_dialogSequenceId) is found,
    // QueueSequence it
}

}  // namespace game
