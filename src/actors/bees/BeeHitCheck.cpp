/*
 * Colours the line of the bee handed to SetBee: black when a collider with a GenericEnemyScript
 * enters this trigger, white when one leaves or when a new path begins. SetBee has to come first,
 * as it also subscribes to the bee's drawing; until then TintLine does nothing.
 */
#include "actors/bees/BeeHitCheck.h"

#include "actors/bees/BeeScript.h"
#include "actors/enemies/GenericEnemyScript.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

bool IsEnemy(const Collider& other) {
    return other.Get<GenericEnemyScript>() != nullptr;
}

}  // namespace

REGISTER_COMPONENT(BeeHitCheck);

void BeeHitCheck::SetBee(BeeScript* bee) {
    _bee = bee;
    bee->OnDrawBegin.Subscribe(this, &BeeHitCheck::OnBeeDraw);
}

void BeeHitCheck::OnBeeDraw(BeeScript*, bool isFirst) {
    if (isFirst) TintLine(Color::White());
}

void BeeHitCheck::OnTriggerEnter(Collider& other) {
    if (IsEnemy(other)) TintLine(Color::Black());
}

void BeeHitCheck::OnTriggerExit(Collider& other) {
    if (IsEnemy(other)) TintLine(Color::White());
}

void BeeHitCheck::TintLine(Color color) {
    if (LineRenderer* line = _bee ? _bee->LineRender() : nullptr) line->SetColor(color);
}

}  // namespace game
