/*
 * Runs the scene-bound action, then the OnClick event, when the button is activated.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Button, Selectable);

void Button::Describe(Fields<Button>& fields) {
    fields.Add("click", &Button::_click);
}

void Button::Activate() {
    _click();
    OnClick();
}

}  // namespace engine
