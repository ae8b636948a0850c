/// A control that is on or off.
#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle final : public Selectable {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _on; }
    /// Tells the listeners, if that is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    Event<bool> OnValueChanged;
    Ref<Object> Check;  ///< Shown while on.

private:
    void OnCreate() override;
    void Activate() override { SetOn(!_on); }

    bool _on = false;
    Binding _change;
};

}  // namespace engine
