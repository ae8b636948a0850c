/// Shows a sprite at its object's place.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    enum class DrawMode {
        Simple,
        Sliced,  ///< Stretched to `Size`, with the sprite's border unstretched.
    };

    static void Describe(Fields<SpriteRenderer>& fields);

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The box round the sprite in the world; a point without a sprite.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

    bool FlipX = false;
    bool FlipY = false;
    DrawMode Mode = DrawMode::Simple;
    Vec2 Size{1.f};  ///< Local units, when sliced.

private:
    Rect LocalArea() const;
    Mat4 FlippedToWorld() const;

    SpritePtr _sprite;
    Color _color;
};

}  // namespace engine
