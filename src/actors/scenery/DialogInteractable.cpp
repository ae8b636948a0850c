/*
 * Turns a trigger from LevelInteractable into a queued dialog, looked up by its id at that moment;
 * without a dialog canvas the reaction is still counted, but nothing is said.
 */
#include "actors/scenery/DialogInteractable.h"

#include "core/strings/StringManager.h"
#include "engine/scene/Fields.h"
#include "story/dialogs/DialogCanvas.h"

namespace game {

REGISTER_COMPONENT(DialogInteractable, LevelInteractable);

void DialogInteractable::Describe(Fields<DialogInteractable>& fields) {
    fields.Add("_dialogSequenceId", &DialogInteractable::_dialogSequenceId);
}

void DialogInteractable::TriggerUniversal(Vec3 triggerPosition) {
    LevelInteractable::TriggerUniversal(triggerPosition);
    if (DialogCanvas* dialogs = DialogCanvas::Instance()) {
        dialogs->QueueSequence(StringManager::GetDialogSequence(_dialogSequenceId));
    }
}

}  // namespace game
