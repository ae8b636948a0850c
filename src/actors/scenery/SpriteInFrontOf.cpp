/*
 * Finds both renderers once at the start, then copies the target's sorting order every frame with
 * a step of one added or taken away.
 */
#include "actors/scenery/SpriteInFrontOf.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "visuals/scenery/DynamicSortingOrder.h"

namespace game {

REGISTER_COMPONENT(SpriteInFrontOf, LevelSerializable);

void SpriteInFrontOf::Describe(Fields<SpriteInFrontOf>& fields) {
    fields.Add("TargetObject", &SpriteInFrontOf::TargetObject)
        .Add("_isBehind", &SpriteInFrontOf::_isBehind)
        .Add("_isTrailRenderer", &SpriteInFrontOf::_isTrailRenderer);
}

void SpriteInFrontOf::OnStart() {
    if (!TargetObject) return;
    _targetSpriteRenderer = TargetObject->Get<SpriteRenderer>();
    if (_isTrailRenderer) {
        _selfRenderer = Get<TrailRenderer>();
        // Only a trail takes over the target's sorting layer; a sprite keeps its own, and orders
        // compare only within one layer.
        if (_selfRenderer && _targetSpriteRenderer)
            _selfRenderer->SetSortingLayer(_targetSpriteRenderer->SortingLayer());
    } else {
        _selfRenderer = Get<SpriteRenderer>();
    }
    // This script sets the order from now on, so the object's own dynamic sorting is told to stop.
    if (auto* sorting = Get<DynamicSortingOrder>()) sorting->stopUpdateNow = true;
}

void SpriteInFrontOf::OnLateUpdate() {
    if (!_targetSpriteRenderer || !_selfRenderer) return;
    // Done in the late update to follow a target whose order changes during the frame: 40 gives
    // 41, or 39 when behind.
    _selfRenderer->SetSortingOrder(_targetSpriteRenderer->SortingOrder() + (_isBehind ? -1 : 1));
}

}  // namespace game
