/*
 * Lifting freezes the depth sorters, saves the sprite's order and raises sprite and canvas;
 * AllowDynamicUpdate undoes this in reverse. The two calls must alternate, because the saved order
 * is whatever the sprite has at the time of lifting.
 */
#include "ui/blocks/SpriteInFrontOfImageScript.h"

#include "core/constants/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "visuals/scenery/DynamicSortingOrder.h"

namespace game {

REGISTER_COMPONENT(SpriteInFrontOfImageScript);

void SpriteInFrontOfImageScript::Describe(Fields<SpriteInFrontOfImageScript>& fields) {
    fields.Add("spriteSortingOrder", &SpriteInFrontOfImageScript::spriteSortingOrder);
}

void SpriteInFrontOfImageScript::PutSpriteInFrontOfImage() {
    StopDepthSorting(true);
    auto* sprite = Get<SpriteRenderer>();
    oldSortOrder = sprite->SortingOrder();
    sprite->SetSortingOrder(spriteSortingOrder);

    auto* canvas = Get<Canvas>();
    canvas->OverrideSorting = true;
    canvas->SetSortingLayer(SortingLayers::FOREGROUND);
    // One above the sprite: 9999 against 9998 by default.
    canvas->SetSortingOrder(spriteSortingOrder + 1);
}

void SpriteInFrontOfImageScript::AllowDynamicUpdate() {
    Get<SpriteRenderer>()->SetSortingOrder(oldSortOrder);
    // The canvas gets a fixed order, not a saved one, and keeps its layer and its sorting
    // override.
    Get<Canvas>()->SetSortingOrder(1);
    StopDepthSorting(false);
}

void SpriteInFrontOfImageScript::StopDepthSorting(bool stop) {
    if (auto* sorting = Get<DynamicSortingOrder>()) sorting->stopUpdateNow = stop;
    if (auto* sorting = Get<DynamicSortingOrderForLight>()) sorting->stopUpdateNow = stop;
}

}  // namespace game
