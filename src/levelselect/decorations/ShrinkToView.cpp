/*
 * Sets a uniform scale each frame from the camera's view width, never above 1. A view of 8 units
 * for a _width of 10 gives 0.8.
 */
#include "levelselect/decorations/ShrinkToView.h"

#include "engine/scene/Fields.h"
#include "levelselect/MenuCamera.h"

namespace game {

REGISTER_COMPONENT(ShrinkToView);

void ShrinkToView::Describe(Fields<ShrinkToView>& fields) {
    fields.Add("_width", &ShrinkToView::_width);
}

void ShrinkToView::OnLateUpdate() {
    GetTransform()->SetLocalScale(Vec3(std::min(1.f, MenuCamera::Get().ViewSize().x / _width)));
}

}  // namespace game
