/*
 * Exposes the two actions as the fields "down" and "up" of scene data.
 */
#include "engine/ui/PressActions.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(PressActions);

void PressActions::Describe(Fields<PressActions>& fields) {
    fields.Add("down", &PressActions::_down).Add("up", &PressActions::_up);
}

}  // namespace engine
