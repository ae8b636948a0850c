/*
 * Gives each chapter's layer of the edge picture an alpha from the scroller's distance to that
 * chapter's snap point. Nothing is drawn until Scroller has been set.
 */
#include "levelselect/decorations/LevelSelectBorder.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "visuals/ornaments/MaterialDrivers.h"

namespace game {

REGISTER_COMPONENT(LevelSelectBorder);

void LevelSelectBorder::Describe(Fields<LevelSelectBorder>& fields) {
    fields.Add("_renderers", &LevelSelectBorder::Renderers).Add("_switcherShader", &LevelSelectBorder::_switcherShader);
}

CanvasGroup* LevelSelectBorder::ParentCanvasGroup() const {
    return GetObject()->GetOrAdd<CanvasGroup>();
}

void LevelSelectBorder::OnUpdate() {
    if (!Scroller) return;
    // The smaller count keeps i inside both lists. A distance of 0.25 gives alpha 0.75, and 1 or
    // more gives 0.
    const int layers = std::min(static_cast<int>(Renderers.size()), Scroller->SnapCount());
    for (int i = 0; i < layers; ++i) _switcherShader->SetAlpha(i, Clamp01(1.f - Scroller->DistanceToSnap[i]));
}

}  // namespace game
