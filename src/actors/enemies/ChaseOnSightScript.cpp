/*
 * Keeps a target up to date: a moving bee or boss runner within seekRadius of the place where this
 * enemy started. OnStart gathers the candidates once, then Watch calls Look at intervals while the
 * game is moving. Touching a moving bee starts Rest, which holds dmgIsCD and so suspends the
 * looks. Apart from that, OnUpdate draws a dashed square while the information button's events ask
 * for it.
 */
#include "actors/enemies/ChaseOnSightScript.h"

#include "actors/bees/BeeScript.h"
#include "actors/bosses/ViduzaBoss.h"
#include "actors/enemies/GenericEnemyScript.h"
#include "core/constants/SortingLayers.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"

namespace game {
namespace {

constexpr float kRangeHalfWidth = 4.f;
constexpr float kDashesAround = 50.f;
constexpr float kDashesPerSecond = 2.f;

// An object that is neither a bee nor a runner counts as standing still.
bool IsOnTheMove(const Object& object) {
    const BeeScript* bee = object.Get<BeeScript>();
    const ViduzaBoss* runner = object.Get<ViduzaBoss>();
    return (bee && bee->IsMoving) || (runner && runner->IsMoving());
}

}  // namespace

REGISTER_COMPONENT(ChaseOnSightScript, LevelSerializable);

void ChaseOnSightScript::Describe(Fields<ChaseOnSightScript>& fields) {
    fields.Add("damage", &ChaseOnSightScript::damage)
        .Add("seekRadius", &ChaseOnSightScript::seekRadius)
        .Add("stopDelay", &ChaseOnSightScript::stopDelay)
        .Add("moveSpeed", &ChaseOnSightScript::moveSpeed)
        .Add("refreshDelay", &ChaseOnSightScript::refreshDelay)
        .Add("target", &ChaseOnSightScript::target);
}

void ChaseOnSightScript::OnStart() {
    // Replaces the damage set on the enemy script, which is the one that deals it.
    if (GenericEnemyScript* enemy = Get<GenericEnemyScript>()) enemy->damage = damage;
    if (GameControl* control = GameControl::Instance()) {
        // The flag starts as true, so the square shows until the first OnInfoUp.
        control->OnInfoDown.Subscribe(this, [this] { bShouldDisplayRange = true; });
        control->OnInfoUp.Subscribe(this, [this] { bShouldDisplayRange = false; });
    }
    originalPos = GetTransform()->Position();
    if (const Object* display = GetObject()->FindChild("RangeDisplay")) lineRender = display->Get<LineRenderer>();
    if (lineRender) {
        lineRender->SetSortingLayer(SortingLayers::FOREGROUND);
        lineRender->SetSortingOrder(0);
        lineRender->OwnMaterial()->MainTextureScale = {kDashesAround, 1.f};
    }
    // Bees go in before runners, and Look takes the first match, so a bee wins over a runner.
    for (const BeeScript* bee : World::FindAll<BeeScript>()) _chaseableObjects.emplace_back(bee->GetObject());
    for (const ViduzaBoss* runner : World::FindAll<ViduzaBoss>()) _chaseableObjects.emplace_back(runner->GetObject());
    StartRoutine(Watch());
}

void ChaseOnSightScript::OnUpdate() {
    if (!lineRender) return;
    lineRender->SetEnabled(bShouldDisplayRange);
    if (bShouldDisplayRange) OutlineRange();
}

void ChaseOnSightScript::OutlineRange() {
    lineRender->Positions.clear();
    // The first corner comes again to close the square. Around (10, 5) the line runs (14, 9), (14,
    // 1), (6, 1), (6, 9), (14, 9).
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        lineRender->Positions.push_back(GetTransform()->Position2D() + corner * kRangeHalfWidth);
    }
    lineRender->OwnMaterial()->MainTextureOffset.x -= kDashesPerSecond * Time::Delta();
}

Routine ChaseOnSightScript::Watch() {
    for (;;) {
        co_await Seconds(refreshDelay);
        const auto control = GameControl::Instance();
        if (!dmgIsCD && control && control->IsMoving()) Look();
    }
}

void ChaseOnSightScript::Look() {
    const auto isPrey = [this](const Object* object) {
        return object && IsOnTheMove(*object) &&
               glm::distance(object->GetTransform()->Position(), originalPos) <= seekRadius;
    };
    // A target that still qualifies is kept, even if another candidate is nearer.
    if (isPrey(target)) return;
    // Takes the first in list order, not the nearest; with no match the target becomes null.
    const auto found = std::ranges::find_if(_chaseableObjects, isPrey);
    target = found == _chaseableObjects.end() ? nullptr : found->Get();
}

void ChaseOnSightScript::OnTriggerEnter(Collider& other) {
    const BeeScript* bee = other.Get<BeeScript>();
    // The dmgIsCD check keeps rests from overlapping, where the earlier one would end the later
    // one too soon.
    if (bee && bee->IsMoving && !dmgIsCD) StartRoutine(Rest());
}

Routine ChaseOnSightScript::Rest() {
    dmgIsCD = true;
    co_await Seconds(stopDelay);
    dmgIsCD = false;
}

}  // namespace game
