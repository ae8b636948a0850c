/*
 * Turns an object's world position into its place within a viewport band each frame, and hands
 * that to a virtual hook. The alpha version overrides the hook and uses only the vertical part.
 */
#include "levelselect/decorations/ScreenSpaceActivator.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "levelselect/MenuCamera.h"

namespace game {

REGISTER_COMPONENT(ScreenSpaceActivator);
REGISTER_COMPONENT(ScreenSpaceAlphaActivator, ScreenSpaceActivator);

void ScreenSpaceActivator::Describe(Fields<ScreenSpaceActivator>& fields) {
    fields.Add("_leftX", &ScreenSpaceActivator::_leftX)
        .Add("_rightX", &ScreenSpaceActivator::_rightX)
        .Add("_lowerY", &ScreenSpaceActivator::_lowerY)
        .Add("_upperY", &ScreenSpaceActivator::_upperY)
        .Add("_invert", &ScreenSpaceActivator::_invert);
}

void ScreenSpaceActivator::OnUpdate() {
    const Vec2 point = MenuCamera::Get().WorldToViewport(GetTransform()->Position2D());
    const Vec2 proportion(InverseLerp(_leftX, _rightX, point.x), InverseLerp(_lowerY, _upperY, point.y));
    // Inverted, the lower edge gives 1 and the upper edge 0. With the default band, a point at
    // height 0.25 gives 0.75, so a sprite fades as it rises.
    UpdateWithViewport(point, _invert ? 1.f - proportion : proportion);
}

void ScreenSpaceAlphaActivator::UpdateWithViewport(Vec2 /*viewportPoint*/, Vec2 proportion) {
    if (auto* sprite = Get<SpriteRenderer>()) sprite->SetAlpha(proportion.y);
}

}  // namespace game
