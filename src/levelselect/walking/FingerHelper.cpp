/*
 * Gives its object a small trigger circle and turns overlaps with doors into the menu's
 * SelectedDoorway, which WalkingLevelSelect::BeeReleased picks up when the path is let go.
 */
#include "levelselect/walking/FingerHelper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/walking/WalkingLevelSelect.h"

namespace game {
namespace {

constexpr float kRadius = 0.4f;

}  // namespace

REGISTER_COMPONENT(FingerHelper);

void FingerHelper::OnStart() {
    auto* collider = GetObject()->Add<CircleCollider>();
    collider->Radius = kRadius;
    // A trigger reports overlaps without pushing the doors, and zero gravity keeps the object from
    // falling.
    collider->IsTrigger = true;
    GetObject()->Add<RigidBody>()->GravityScale = 0.f;
    GetObject()->SetLayer(Layers::Index("LevelSelector"));
}

void FingerHelper::OnTriggerStay(Collider& other) {
    auto* door = other.Get<LevelSelectDoorway>();
    auto menu = WalkingLevelSelect::Instance();
    // Overlaps count only while the bee is being drawn.
    if (!door || !menu || !menu->SelectingBee()->IsDrawing) return;
    door->IsCurrentlySelected = true;
    menu->SelectedDoorway = door;
}

void FingerHelper::OnTriggerExit(Collider& other) {
    auto* door = other.Get<LevelSelectDoorway>();
    auto menu = WalkingLevelSelect::Instance();
    if (!door || !menu) return;
    door->IsCurrentlySelected = false;
    // When the tip slides from one door onto another, the second may be selected before the first
    // is left. The check keeps that newer choice.
    if (menu->SelectedDoorway == door) menu->SelectedDoorway = nullptr;
}

}  // namespace game
