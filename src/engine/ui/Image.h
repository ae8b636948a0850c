/// A sprite stretched over a rectangle; without a sprite, a plain colour.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Which part of an image shows while its fill amount is below 1.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

/// A sprite that has borders is sliced, so that its corners keep their shape.
class Image final : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    bool KeepsAspect = false;  ///< Fits the sprite inside the rectangle in place of stretching it.
    /// Layout units of a sliced sprite's widest border. With 0 a pixel is a unit, except that a sprite which is sliced
    /// only sideways keeps the shape of its ends at any height.
    float BorderWidth = 0.f;
    float FillAmount = 1.f;
    FillFrom FillStart = FillFrom::Left;

private:
    void Fill(DrawList& list, Color color) const override;
    Rect PictureArea() const;

    SpritePtr _sprite;
};

}  // namespace engine
