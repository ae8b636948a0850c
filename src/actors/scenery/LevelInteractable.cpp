/*
 * Collects three kinds of contact, a tap, a drawn line and a passing bee, and leads them to one
 * overridable reaction. Each checks that its kind is switched on, then asks TakeTurn, which
 * applies the cooldown and the limit. The specific triggers then end in TriggerUniversal unless a
 * derived class overrides them.
 */
#include "actors/scenery/LevelInteractable.h"

#include "actors/bees/BeeScript.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "level/goals/FeedbackScript.h"

namespace game {

REGISTER_COMPONENT(LevelInteractable, LevelSerializable);

void LevelInteractable::Describe(Fields<LevelInteractable>& fields) {
    fields.Add("_triggerOnDraw", &LevelInteractable::_triggerOnDraw)
        .Add("_triggerOnMovePast", &LevelInteractable::_triggerOnMovePast)
        .Add("_triggerOnTap", &LevelInteractable::_triggerOnTap)
        .Add("_cooldown", &LevelInteractable::_cooldown)
        .Add("_maxTriggerCount", &LevelInteractable::_maxTriggerCount);
}

void LevelInteractable::BeginPlay() {
    _mainCamera = Camera::Main();
    // The count is shared by all scenery, so each object that begins play sets it to zero again.
    FidgetCount = 0;
}

void LevelInteractable::OnPointerDown(const PointerEvent& event) {
    if (_triggerOnTap && TakeTurn()) TriggerTap(event.position);
}

void LevelInteractable::TriggerTap(Vec2 position) {
    const Camera* camera = MainCamera();
    TriggerUniversal(camera ? WithZ(camera->ScreenToWorld(position)) : GetTransform()->Position());
}

void LevelInteractable::TriggerUniversal(Vec3) {
    ++FidgetCount;
}

void LevelInteractable::OnUpdate() {
    _cooldownTimer = std::max(0.f, _cooldownTimer - Time::Delta());
}

void LevelInteractable::OnTriggerEnter(Collider& other) {
    const auto control = GameControl::Instance();
    if (!control) return;
    if (control->IsMoving()) {
        // TakeTurn comes last because it uses up a turn; a collider of the wrong kind must not
        // start the cooldown.
        if (_triggerOnMovePast && other.Get<BeeScript>() && TakeTurn()) TriggerWalk(other.GetTransform()->Position());
    } else if (_triggerOnDraw && other.Get<FeedbackScript>() && TakeTurn()) {
        TriggerDraw();
    }
}

bool LevelInteractable::TakeTurn() {
    // With a limit of 2, the third call fails for good; a limit of 0 never lets it react.
    if (_cooldownTimer > 0.f || !CanTrigger()) return false;
    ++_triggerCount;
    _cooldownTimer = _cooldown;
    return true;
}

}  // namespace game
