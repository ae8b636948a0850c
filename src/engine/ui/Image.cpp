/*
 * Draws a sprite or a plain colour in one of three ways: as a sector, as a straight part, or
 * sliced by its borders. A fill amount below 1 takes precedence over slicing, so a partly filled
 * image is stretched even if its sprite has borders.
 */
#include "engine/ui/Image.h"

#include "engine/render/SpriteGeometry.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

REGISTER_COMPONENT(Image, Graphic);

namespace {

// The part is in fractions of the whole: 0.3 from the right runs from x 0.7 to 1. `Clockwise`
// comes here only with an amount of 1, which gives the full square.
Rect FilledPart(FillFrom start, float amount) {
    Rect part{Vec2(0.f), Vec2(1.f)};
    const int axis = start == FillFrom::Left || start == FillFrom::Right ? 0 : 1;
    if (start == FillFrom::Left || start == FillFrom::Bottom) {
        part.max[axis] = amount;
    } else {
        part.min[axis] = 1.f - amount;
    }
    return part;
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Add("sprite", &Image::_sprite)
        .Add("keepsAspect", &Image::KeepsAspect)
        .Add("border", &Image::BorderWidth)
        .Add("fill", &Image::FillAmount)
        .Add("fillFrom", &Image::FillStart);
}

Rect Image::PictureArea() const {
    const Rect area = GetRect()->Area();
    if (!KeepsAspect || !_sprite) return area;
    const Vec2 scale = area.Size() / _sprite->Size();
    // The smaller scale fits both ways: a 50 by 50 sprite in a 200 by 100 area has scales 4 and 2,
    // and is drawn 100 by 100 in the middle.
    return Rect::FromCentre(area.Centre(), _sprite->Size() * std::min(scale.x, scale.y));
}

void Image::Fill(DrawList& list, Color color) const {
    constexpr float kTwelveOClock = 90.f;
    const Paint paint = Paint::Of(_sprite.get(), SpriteEffect::MaterialFor(*GetObject(), &CurrentMaterial()));
    const Rect area = PictureArea();
    const float amount = Clamp01(FillAmount);
    const Vec4 border = _sprite ? _sprite->border : Vec4(0.f);
    const float widestBorder = std::max({border[0], border[1], border[2], border[3]});

    if (amount < 1.f && FillStart == FillFrom::Clockwise) {
        AddSector(list, paint, area, kTwelveOClock, -360.f * amount, color);
    } else if (amount < 1.f || widestBorder == 0.f) {
        AddPart(list, paint, area, FilledPart(FillStart, amount), color);
    } else {
        const bool sideways = border[1] + border[3] == 0.f;
        // Only a sprite has borders, so it is not null here. Sliced sideways, a sprite 20 pixels
        // high in an area of 40 gets scale 2, and its ends grow with the height.
        const float natural = sideways ? area.Size().y / _sprite->pixels.Size().y : 1.f;
        AddSliced(list, paint, *_sprite, area, BorderWidth > 0.f ? BorderWidth / widestBorder : natural, color);
    }
}

}  // namespace engine
