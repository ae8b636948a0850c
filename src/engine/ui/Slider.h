/// A control for a number, set by dragging along it or by steps to the left and right.
#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider final : public Selectable, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float GetValue() const { return _value; }
    /// Keeps the value within the limits, and tells the listeners of a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    Event<float> OnValueChanged;
    float Min = 0.f, Max = 1.f;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnMove(IVec2 direction) override;

    float _value = 0.f;
    Ref<RectTransform> _fill;    ///< Its right anchor follows the value.
    Ref<RectTransform> _handle;  ///< Both its anchors do.
    Binding _change;
};

}  // namespace engine
