/*
 * Builds a visual copy of an enemy and swaps it for the real one during path drawing. When the
 * first stretch of a path begins, the enemy's sprite turns transparent and the copy is placed at
 * the follower's original position; ending or resetting the drawing reverses this. The enemy
 * object itself is never moved here.
 */
#include "actors/bees/previews/EnemyMoveShadow.h"

#include "actors/bees/BeeScript.h"
#include "actors/enemies/GenericEnemyScript.h"
#include "actors/movers/WaypointFollower.h"
#include "core/constants/SortingLayers.h"
#include "core/tools/GeneralTools.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "visuals/scenery/DynamicSortingOrder.h"

namespace game {
namespace {

constexpr Vec3 kOutOfSight{-9999.f, -9999.f, 1.f};

}  // namespace

REGISTER_COMPONENT(EnemyMoveShadow);

void EnemyMoveShadow::OnStart() {
    if (!ParentEnemy) return Log::Warning("[EnemyMoveShadow] ParentEnemy is not set!");
    // The copy has to exist before the subscriptions, because the handlers use it without a check.
    MakeShadow();
    for (BeeScript* bee : GameControl::Instance()->bees) {
        if (!bee) break;
        bee->OnDrawBegin.Subscribe(this, &EnemyMoveShadow::OnBeeDrawBegin);
        bee->OnDrawUpdate.Subscribe(this, &EnemyMoveShadow::OnBeeDrawing);
        bee->OnDrawEnd.Subscribe(this, &EnemyMoveShadow::OnBeeDrawEnd);
        bee->OnDrawResetPath.Subscribe(this, &EnemyMoveShadow::OnBeeDrawEnd);
    }
}

void EnemyMoveShadow::MakeShadow() {
    const Object* enemy = ParentEnemy->GetObject();
    _shadow = Object::Create("EShadow_" + enemy->Name());
    TransformTools::CopyTransformTo(enemy->GetTransform(), _shadow->GetTransform());
    const SpriteRenderer* sprite = ParentEnemy->EnemyRenderer();
    // The animation moves the object that it is on, so the look goes on a child.
    Object* body = Object::Create("Body", _shadow);
    TransformTools::CopyTransformTo(sprite->GetTransform(), body->GetTransform());
    GeneralTools::AddComponent(body, sprite)->SetSortingLayer(SortingLayers::FOREGROUND);
    // The animator is optional; without one the body is a still sprite.
    if (const Animator* animator = sprite->Get<Animator>()) GeneralTools::AddComponent(body, animator);
    body->Add<DynamicSortingOrder>();
}

void EnemyMoveShadow::OnBeeDrawBegin(BeeScript*, bool isFirst) {
    // Later strokes of the same path change nothing, since the swap has already been made.
    if (!isFirst) return;
    ParentEnemy->EnemyRenderer()->SetAlpha(0.f);
    _shadow->GetTransform()->SetPosition(ParentEnemy->Follower()->OriginalPosition());
}

void EnemyMoveShadow::OnBeeDrawEnd(BeeScript*, bool) {
    // Parked far away rather than disabled, so the next drawing only has to set its position.
    _shadow->GetTransform()->SetPosition(kOutOfSight);
    ParentEnemy->EnemyRenderer()->SetAlpha(1.f);
}

}  // namespace game
