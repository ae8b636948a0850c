/*
 * Holds a floor sprite at a very low sorting order and paints it black while the game controller
 * reports drawing. OnCreate must read the sprite's colour before anything blackens it, since
 * ChangeToNormal restores that copy. OnUpdate compares `isBlack` with the controller and calls a
 * change just when they differ.
 */
#include "visuals/scenery/BuildingFloorScript.h"

#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "visuals/scenery/ColourMaskScript.h"
#include "visuals/scenery/DynamicSortingOrder.h"

namespace game {

REGISTER_COMPONENT(BuildingFloorScript);

void BuildingFloorScript::Describe(Fields<BuildingFloorScript>& fields) {
    fields.Add("sortingOffset", &BuildingFloorScript::sortingOffset)
        .Add("allowAniDelay", &BuildingFloorScript::allowAniDelay);
}

void BuildingFloorScript::ChangeToBlack() {
    isBlack = true;
    // The flag is set even when movement holds back the paint, so OnUpdate does not try again in
    // each frame.
    if (!GameControl::Instance() || !GameControl::Instance()->IsMoving()) _spriteRenderer->SetColor(Color::Black());
}

void BuildingFloorScript::ChangeToNormal() {
    isBlack = false;
    _spriteRenderer->SetColor(origColour);
}

void BuildingFloorScript::OnCreate() {
    _spriteRenderer = Get<SpriteRenderer>();
    origColour = _spriteRenderer->GetColor();
}

void BuildingFloorScript::OnStart() {
    ColourMaskScript* mask = GetObject()->ChildCount() > 0 ? GetObject()->Child(0)->Get<ColourMaskScript>() : nullptr;
    // Replaces the mask's own delay, so that its handover comes after 2 - 0.5 = 1.5 seconds.
    if (mask && allowAniDelay) mask->animationDelay = -0.5f;
    WarnIfOnDefaultLayer(_spriteRenderer);
}

void BuildingFloorScript::OnUpdate() {
    const bool drawing = GameControl::Instance() && GameControl::Instance()->IsDrawing();
    if (drawing != isBlack) drawing ? ChangeToBlack() : ChangeToNormal();
}

void BuildingFloorScript::OnLateUpdate() {
    constexpr int kFloorOrder = -9999;
    // An offset of 5 gives -9994, far under the -720 that DynamicSortingOrder reaches at the top
    // of the screen.
    SortingOrder = kFloorOrder + sortingOffset;
    _spriteRenderer->SetSortingOrder(SortingOrder);
}

}  // namespace game
