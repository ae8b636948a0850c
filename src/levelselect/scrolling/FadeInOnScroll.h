/// Slides its object into place, and fades it in, as the camera nears its page.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class MenuLevelSelectHorizontal;

class FadeInOnScroll : public Component {
public:
    static void Describe(Fields<FadeInOnScroll>& fields);

    void Link(MenuLevelSelectHorizontal* scroller, int page, float endPercent);
    /// Where it rests.
    Vec3 OriginalPosition() const { return _originalPosition; }
    /// Stretches its sprites across the view, if it is set to.
    void RefreshScale();

    Ref<MenuLevelSelectHorizontal> Scroller;
    int LinkedIndex = 0;
    float EndPercent = 1.f;  ///< The pages of scrolling over which it comes fully into view.

private:
    void OnCreate() override { _originalPosition = GetTransform()->Position() + ThinScreenOffset(); }
    void OnStart() override;
    void OnUpdate() override;
    Vec3 ThinScreenOffset() const;
    Vec3 StartingPoint() const;

    Vec3 _moveDistance{0.f};
    Ref<Transform> _targetLocation;  ///< Where it comes from, in place of `_moveDistance`.
    Vec3 _superThinRatioOffset{0.f};
    bool _allowFade = true;
    bool _stretchXToScreen = false;
    bool _useLocalPosition = false;
    bool _attachToCamera = false;

    Vec3 _originalPosition{0.f};
    std::vector<Ref<SpriteRenderer>> _renderers;
    std::vector<Ref<Text>> _textMeshes;
};

}  // namespace game
