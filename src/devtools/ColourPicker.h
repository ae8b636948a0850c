/// A control for choosing a colour by hue, saturation and value, with a swatch of the result and its hex code.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ColourPicker : public Component {
public:
    static void Describe(Fields<ColourPicker>& fields);

    /// Hue in turns (0..1), saturation and value from 0 to 1; and back.
    static Color FromHsv(Vec3 hsv);
    static Vec3 ToHsv(Color colour);
    /// "#RRGGBB".
    static std::string HexOf(Color colour);

    Color GetColour() const { return _colour; }
    /// Moves the sliders to the colour without telling the listeners.
    void SetColour(Color colour);

    Event<Color> OnColourChanged;

private:
    void OnCreate() override;
    /// A slider moved.
    void Recompute();
    void ShowColour();

    Ref<Slider> _hue, _saturation, _value;
    Ref<Image> _swatch;
    /// Tinted to show what each slider does.
    Ref<Image> _hueFill, _saturationFill, _valueFill;
    Ref<Text> _hexText;
    Color _colour = Color::White();
};

}  // namespace game
