#include "devtools/ColourPicker.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ColourPicker);

void ColourPicker::Describe(Fields<ColourPicker>& fields) {
    fields.Add("hue", &ColourPicker::_hue)
        .Add("saturation", &ColourPicker::_saturation)
        .Add("value", &ColourPicker::_value)
        .Add("swatch", &ColourPicker::_swatch)
        .Add("hueFill", &ColourPicker::_hueFill)
        .Add("saturationFill", &ColourPicker::_saturationFill)
        .Add("valueFill", &ColourPicker::_valueFill)
        .Add("hexText", &ColourPicker::_hexText)
        .Add("colour", &ColourPicker::_colour);
}

Color ColourPicker::FromHsv(Vec3 hsv) {
    const float h = (hsv.x - std::floor(hsv.x)) * 6.f, s = glm::clamp(hsv.y, 0.f, 1.f), v = glm::clamp(hsv.z, 0.f, 1.f);
    const float chroma = v * s, x = chroma * (1.f - std::abs(std::fmod(h, 2.f) - 1.f)), m = v - chroma;
    static constexpr std::array<std::array<int, 3>, 6> kSectors{
        {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}}};
    const std::array<float, 3> levels{chroma, x, 0.f};
    const std::array<int, 3>& sector = kSectors[static_cast<size_t>(std::min(5, static_cast<int>(h)))];
    return {levels[static_cast<size_t>(sector[0])] + m, levels[static_cast<size_t>(sector[1])] + m,
            levels[static_cast<size_t>(sector[2])] + m, 1.f};
}

Vec3 ColourPicker::ToHsv(Color colour) {
    const float high = std::max({colour.r, colour.g, colour.b}), low = std::min({colour.r, colour.g, colour.b});
    const float chroma = high - low;
    float hue = 0.f;
    if (chroma > 0.f) {
        if (high == colour.r)
            hue = std::fmod((colour.g - colour.b) / chroma + 6.f, 6.f);
        else if (high == colour.g)
            hue = (colour.b - colour.r) / chroma + 2.f;
        else
            hue = (colour.r - colour.g) / chroma + 4.f;
    }
    return {hue / 6.f, high > 0.f ? chroma / high : 0.f, high};
}

std::string ColourPicker::HexOf(Color colour) {
    const Rgba8 bytes = ToBytes(colour);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

void ColourPicker::OnCreate() {
    for (Slider* slider : {_hue.Get(), _saturation.Get(), _value.Get()}) {
        if (slider) slider->OnValueChanged.Subscribe(this, [this](float) { Recompute(); });
    }
    SetColour(_colour);
}

void ColourPicker::SetColour(Color colour) {
    _colour = colour.WithAlpha(1.f);
    const Vec3 hsv = ToHsv(_colour);
    if (_hue) _hue->SetValueWithoutNotify(hsv.x);
    if (_saturation) _saturation->SetValueWithoutNotify(hsv.y);
    if (_value) _value->SetValueWithoutNotify(hsv.z);
    ShowColour();
}

void ColourPicker::Recompute() {
    const Vec3 hsv{_hue ? _hue->GetValue() : 0.f, _saturation ? _saturation->GetValue() : 1.f,
                   _value ? _value->GetValue() : 1.f};
    _colour = FromHsv(hsv);
    ShowColour();
    OnColourChanged(_colour);
}

void ColourPicker::ShowColour() {
    const Vec3 hsv = ToHsv(_colour);
    if (_swatch) _swatch->SetColor(_colour);
    if (_hueFill) _hueFill->SetColor(FromHsv({hsv.x, 1.f, 1.f}));
    if (_saturationFill) _saturationFill->SetColor(FromHsv({hsv.x, hsv.y, 1.f}));
    if (_valueFill) _valueFill->SetColor(_colour);
    if (_hexText) _hexText->SetText(HexOf(_colour));
}

}  // namespace game
