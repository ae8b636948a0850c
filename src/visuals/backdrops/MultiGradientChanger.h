/// The gradient behind a menu scroller, which blends from one page's colours to the next's as the pages go by.
#pragma once

#include <span>

#include "core/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"

namespace game {

class MenuLevelSelectHorizontal;

/// From top to bottom.
struct FourGradient {
    static void Describe(Fields<FourGradient>& fields);

    Color _c1, _c2, _c3, _c4;
    float _yOffset = 0.f;
};

/// Its object has a sprite and a `FourGradientEffect`.
class MultiGradientChanger : public Component {
public:
    static void Describe(Fields<MultiGradientChanger>& fields);

    void FadeIn() { FadeTo(1.f); }
    void FadeOut() { FadeTo(0.f); }
    /// Stretches it over the view again.
    void ResetPosition();
    /// Blends for the camera's distance from each page, in pages. The gradients repeat if there are too few.
    void ShowPages(std::span<const float> distanceToSnap);

    Ref<MenuLevelSelectHorizontal> Scroller;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void FadeTo(float alpha);

    std::vector<FourGradient> _gradients;
    bool _alwaysFitScreen = false;
    Ref<FourGradientEffect> _gradientShader;
    Ref<SpriteRenderer> _renderer;
};

}  // namespace game
