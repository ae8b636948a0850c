/// The gradients behind a level: of two colours in a texture, or of three in a shader.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "level/objects/LevelSerializable.h"

namespace game {

class GradientTexture : public LevelSerializable {
public:
    static void Describe(Fields<GradientTexture>& fields);

    /// Whether it is the level's backdrop, which keeps itself stretched over the view.
    bool IsBackground() const { return _isBackground; }
    SpriteRenderer* GetRenderer() const { return _spriteRenderer; }

    /// Repaints it after a change of colours.
    virtual void ResetTexture();
    /// With no texture the renderer keeps its sprite.
    void UpdateTexture(const TexturePtr& texture, SpriteRenderer* rendererToUpdate, bool updateScale);
    void ResetPosition();

    void SetToDecoloredColor(Color colorIfNoOverride);
    void FadeToDecoloredColor(Color colorIfNoOverride, float duration);

    void BeginPlay() override;

    Color TopColor, BottomColor;
    Color DecoloredColor;  ///< Used only with `_overrideDecoloredColor`.

protected:
    float _initialOffset = 0.25f;  ///< How far towards the top colour the bottom row already is.
    Ref<SpriteRenderer> _spriteRenderer;

private:
    void OnCreate() override { _spriteRenderer = Get<SpriteRenderer>(); }
    void OnStart() override;
    void OnLateUpdate() override;

    void FitToView();
    Color Decolored(Color fallback) const { return _overrideDecoloredColor ? DecoloredColor : fallback; }

    bool _attachToCamera = true;
    bool _isBackground = true;
    bool _useGradientSprite = false;  ///< Keeps the sprite's own picture.
    bool _overrideDecoloredColor = false;
};

/// For "Materials/Sky". Here `_initialOffset` is the height of the middle colour.
class Gradient3Texture : public GradientTexture {
public:
    static void Describe(Fields<Gradient3Texture>& fields);

    void ResetTexture() override;

private:
    Color _middleColor;
    bool _isRecolourAnim = false;  ///< Takes part in the colour wipe.
};

}  // namespace game
