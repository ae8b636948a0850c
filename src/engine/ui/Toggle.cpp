/*
 * The state, set through SetOnWithoutNotify, always carries Check's visibility along with it,
 * while SetOn adds the notifications on top, after the new state is in place.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Toggle, Selectable);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Add("on", &Toggle::IsOn, &Toggle::SetOnWithoutNotify)
        .Add("check", &Toggle::Check)
        .Add("change", &Toggle::_change);
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    SetOnWithoutNotify(on);
    _change({on});
    OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _on = on;
    if (Check) Check->SetActive(on);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    // Brings Check in line with the state the toggle starts with, without telling the listeners.
    SetOnWithoutNotify(_on);
}

}  // namespace engine
