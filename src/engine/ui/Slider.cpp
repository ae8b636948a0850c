/*
 * Maps a pointer position or a sideways step to a value between `Min` and `Max`, and the value
 * back to anchors for the fill and handle. Input goes through `SetValue`, which notifies;
 * `SetValueWithoutNotify` does the clamping and the drawing for both.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

REGISTER_COMPONENT(Slider, Selectable);

namespace {
constexpr float kStep = 0.1f;  ///< Of the whole range.
}

void Slider::Describe(Fields<Slider>& fields) {
    fields.Add("min", &Slider::Min)
        .Add("max", &Slider::Max)
        .Add("value", &Slider::_value)
        .Add("fill", &Slider::_fill)
        .Add("handle", &Slider::_handle)
        .Add("change", &Slider::_change);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing on against a limit tells nobody.
    if (_value == before) return;
    _change({_value});
    OnValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Unlike `std::clamp`, this stays defined if `Min` exceeds `Max`: the result is then `Min`.
    _value = std::max(Min, std::min(value, Max));
    const float fraction = InverseLerp(Min, Max, _value);
    if (_fill) _fill->SetAnchorMax({fraction, _fill->AnchorMax().y});
    if (!_handle) return;
    _handle->SetAnchorMin({fraction, _handle->AnchorMin().y});
    _handle->SetAnchorMax({fraction, _handle->AnchorMax().y});
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    // The scene's value was written straight to the field, so it is clamped and shown here.
    SetValueWithoutNotify(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press on the track moves the value there without waiting for a drag.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect track = Get<RectTransform>()->Area();
    const float x = Canvas::ScreenToLocal(GetObject(), event.position).x;
    SetValue(Lerp(Min, Max, InverseLerp(track.min.x, track.max.x, x)));
}

void Slider::OnMove(IVec2 direction) {
    if (direction.x == 0) return Selectable::OnMove(direction);
    // With limits 0 and 50 a step is 5. Sideways moves never leave the slider, even at a limit.
    if (IsInteractable()) SetValue(_value + static_cast<float>(direction.x) * kStep * (Max - Min));
}

}  // namespace engine
