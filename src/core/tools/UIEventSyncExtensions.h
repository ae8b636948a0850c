/// Sets a control's value without telling its listeners.
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace game::UIEventSyncExtensions {

// Overloads one name for three kinds of control, each passing the value on to the engine's own
// silent setter.
inline void SetValue(Slider* slider, float value) {
    slider->SetValueWithoutNotify(value);
}

inline void SetValue(Toggle* toggle, bool value) {
    toggle->SetOnWithoutNotify(value);
}

// Taken by value, so a temporary is moved along.
inline void SetValue(TextField* field, std::string value) {
    field->SetTextWithoutNotify(std::move(value));
}

}  // namespace game::UIEventSyncExtensions
