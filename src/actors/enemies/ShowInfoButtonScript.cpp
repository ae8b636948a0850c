/*
 * Asks for the INFO button at the start of play and in each late update, so it comes back by
 * itself after something else has hidden it.
 */
#include "actors/enemies/ShowInfoButtonScript.h"

#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "level/control/HeadsUpDisplay.h"
#include "story/tutorials/IntroManager.h"

namespace game {

REGISTER_COMPONENT(ShowInfoButtonScript, LevelSerializable);

void ShowInfoButtonScript::Describe(Fields<ShowInfoButtonScript>& /*fields*/) {}

void ShowInfoButtonScript::ShowButton() const {
    const auto control = GameControl::Instance();
    // In these cases the button is left as it is, not hidden.
    if (!control || control->IsWinning || control->IsGameOvering || IntroManager::IsOngoing()) return;
    HeadsUpDisplay::SetAvailable({HeadsUpDisplay::Element::INFO}, true);
}

}  // namespace game
