/*
 * Marks the buttons that `option` names as unavailable when play begins and again at every late
 * update, so one that came back in between is hidden again; NONE leaves both alone.
 */
#include "actors/abilities/DeactivateBoostsScript.h"

#include "engine/scene/Fields.h"
#include "level/control/HeadsUpDisplay.h"

namespace game {

REGISTER_COMPONENT(DeactivateBoostsScript, LevelSerializable);

void DeactivateBoostsScript::Describe(Fields<DeactivateBoostsScript>& fields) {
    fields.Add("option", &DeactivateBoostsScript::option);
}

void DeactivateBoostsScript::HideButtons() const {
    using enum BoostOption;
    using HeadsUpDisplay::Element;
    if (option == BOTH || option == LEFT) HeadsUpDisplay::SetAvailable({Element::LEFT}, false);
    if (option == BOTH || option == RIGHT) HeadsUpDisplay::SetAvailable({Element::RIGHT}, false);
}

}  // namespace game
