/*
 * Places an object between a starting point and its resting place, and sets the alpha of its
 * sprites and texts, by how near the camera is to one page. `Link` supplies the scroller and the
 * page; without a scroller, `OnUpdate` does nothing. The progress is worked out afresh each frame
 * from the scroller's `DistanceToSnap`, so scrolling away plays the entrance backwards.
 */
#include "levelselect/scrolling/FadeInOnScroll.h"

#include "core/tools/ColourTools.h"
#include "core/tools/GeneralTools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"

namespace game {

REGISTER_COMPONENT(FadeInOnScroll);

void FadeInOnScroll::Describe(Fields<FadeInOnScroll>& fields) {
    fields.Add("_moveDistance", &FadeInOnScroll::_moveDistance)
        .Add("_targetLocation", &FadeInOnScroll::_targetLocation)
        .Add("_superThinRatioOffset", &FadeInOnScroll::_superThinRatioOffset)
        .Add("_allowFade", &FadeInOnScroll::_allowFade)
        .Add("_stretchXToScreen", &FadeInOnScroll::_stretchXToScreen)
        .Add("_useLocalPosition", &FadeInOnScroll::_useLocalPosition)
        .Add("_attachToCamera", &FadeInOnScroll::_attachToCamera);
}

void FadeInOnScroll::Link(MenuLevelSelectHorizontal* scroller, int page, float endPercent) {
    Scroller = scroller;
    LinkedIndex = page;
    EndPercent = endPercent;
}

Vec3 FadeInOnScroll::ThinScreenOffset() const {
    return GeneralTools::IsSuperThinScreen() ? _superThinRatioOffset : Vec3(0.f);
}

void FadeInOnScroll::OnStart() {
    for (SpriteRenderer* renderer : GetObject()->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        _renderers.emplace_back(renderer);
    }
    for (Text* text : GetObject()->GetAllInChildren<Text>()) _textMeshes.emplace_back(text);

    // Replaces the world position that `OnCreate` stored. An object that rides on the camera needs
    // its local one, read before the change of parent below, which keeps the local place.
    _originalPosition =
        (_attachToCamera ? GetTransform()->LocalPosition() : GetTransform()->Position()) + ThinScreenOffset();
    if (_attachToCamera) GetObject()->SetParent(MenuCamera::Get().GetObject(), Keep::LocalPlace);
    RefreshScale();
}

void FadeInOnScroll::RefreshScale() {
    if (!_stretchXToScreen) return;
    const Camera& camera = MenuCamera::Get();
    // Dividing by the camera's scale allows for what a child of the camera inherits. With a view
    // 20 wide, a camera scale of 2 and a sprite 5 wide, the width is 10 and the sprite's x scale
    // 2.
    const float width = camera.ViewSize().x / camera.GetTransform()->LocalScale().x;
    for (SpriteRenderer* renderer : _renderers) {
        if (!renderer || !renderer->GetSprite()) continue;
        Transform* transform = renderer->GetTransform();
        transform->SetLocalScale({width / renderer->GetSprite()->Size().x, transform->LocalScale().y, 1.f});
    }
}

Vec3 FadeInOnScroll::StartingPoint() const {
    // The distance is subtracted, so a `_moveDistance` of (0, 3, 0) starts the object 3 units
    // below its rest.
    if (!_targetLocation) return _originalPosition - _moveDistance;
    return _useLocalPosition ? _targetLocation->LocalPosition() : _targetLocation->Position();
}

void FadeInOnScroll::OnUpdate() {
    // `DistanceToSnap` has one entry for each snap point, so this check also keeps the index below
    // in range.
    if (!Scroller || LinkedIndex < 0 || LinkedIndex >= Scroller->SnapCount()) return;
    // With `EndPercent` 0.5, a page distance of 0.75 gives 0.25 / 0.5 = 0.5, half shown; at a
    // distance of 0.5 it is fully in place.
    const float shown = InverseLerp(0.f, EndPercent, 1.f - Scroller->DistanceToSnap[LinkedIndex]);
    const Vec3 position = Lerp(StartingPoint(), _originalPosition, shown);
    _useLocalPosition ? GetTransform()->SetLocalPosition(position) : GetTransform()->SetPosition(position);
    if (!_allowFade) return;
    for (const auto& renderer : _renderers) ColourTools::SetAlpha(renderer, shown);
    for (const auto& text : _textMeshes) ColourTools::SetAlpha(text, shown);
}

}  // namespace game
