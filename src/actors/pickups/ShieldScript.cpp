/*
 * A bee's touch takes the shield off its plinth, may set off a remark, plays the sound and then
 * raises the shield through GameControl. The mark that the remark was made is static, so one
 * shield's remark silences the others until a shield starts and clears it.
 */
#include "actors/pickups/ShieldScript.h"

#include "actors/ActorTools.h"
#include "actors/bees/BeeScript.h"
#include "core/constants/Tags.h"
#include "core/sound/SoundManager.h"
#include "core/strings/StringManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "story/dialogs/DialogCanvas.h"

namespace game {

REGISTER_COMPONENT(ShieldScript, PlinthPickup);

void ShieldScript::OnTriggerEnter(Collider& other) {
    // Take disables the collider, so IsLying turns away a second bee that touches the plinth in
    // the same step.
    if (!IsLying() || !ActorTools::IsBee(other)) return;
    OnPickUp(other.GetObject()->Tag());
    GameControl::Instance()->ShieldUp(other.Get<BeeScript>());
}

void ShieldScript::OnPickUp(const std::string& beeTag) {
    Take();
    if (MayRemark(SHOW_DIALOG_CHANCE) && !_hasUsedShieldInLevel) Remark(beeTag);
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_SHIELD_COLLECTED);
}

void ShieldScript::Remark(const std::string& beeTag) {
    _hasUsedShieldInLevel = true;
    DialogSequence* remark = StringManager::GetDialogSequence("D_shield_up");
    remark->Dialogs.at(0).Speaker = beeTag == Tags::BLUE ? "Doda" : "Viduza";
    if (Object* bee = GameControl::Instance()->GetBee(beeTag)) {
        DialogCanvas::Instance()->PlayInstantSequence(remark, {{"Doda", bee}});
    }
}

void ShieldScript::RestoreState() {
    // Before the first save there is nothing to go back to, and the pickup stays as it is.
    if (_savedState) ReturnTo(*_savedState);
}

}  // namespace game
