/*
 * Moves one shadow for each other bee along that bee's finished path while the served bee is being
 * drawn. Each draw update takes the length drawn so far and advances every shadow's cursor to the
 * same length on its own path. Ending or resetting the drawing parks the shadows out of sight and
 * rewinds their cursors.
 */
#include "actors/bees/previews/BeeMoveShadow.h"

#include "actors/bees/BeeScript.h"
#include "actors/bees/TrailPause.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"

namespace game {
namespace {

constexpr Vec3 kOutOfSight{-9999.f, -9999.f, 0.f};

void JumpTo(Object& shadow, Vec3 position) {
    shadow.GetTransform()->SetPosition(position);
    // Pausing the trail keeps the jump from being drawn as a long streak.
    if (auto* trail = shadow.GetInChildren<TrailRenderer>()) PauseTrail(*trail);
}

}  // namespace

REGISTER_COMPONENT(BeeMoveShadow);

void BeeMoveShadow::Describe(Fields<BeeMoveShadow>& fields) {
    fields.Add("_shadowPrefab", &BeeMoveShadow::_shadowPrefab);
}

void BeeMoveShadow::OnInitialize() {
    const auto control = GameControl::Instance();
    if (!control) return Log::Warning("[BeeMoveShadow] GameControl not found!");
    _selfBee = control->GetBeeScript(GetObject()->Tag());
    if (!_selfBee) return;

    const auto putAway = [this](BeeScript* bee, bool) { OnSelfBeeDrawEnd(bee); };
    _selfBee->OnDrawUpdate.Subscribe(this, &BeeMoveShadow::OnSelfBeeDrawing);
    _selfBee->OnDrawEnd.Subscribe(this, putAway);
    _selfBee->OnDrawResetPath.Subscribe(this, putAway);

    // A repeated initialization replaces the old shadows instead of adding to them.
    for (const Shadow& old : std::exchange(_shadows, {})) old.object->Destroy();
    for (BeeScript* other : World::FindAll<BeeScript>()) {
        if (other == _selfBee) continue;
        _shadows.push_back({other, Instantiate(_shadowPrefab, {.parent = GetObject(), .position = kOutOfSight})});
    }
}

void BeeMoveShadow::OnSelfBeeDrawing(BeeScript* bee, Vec3, Vec3, bool) {
    for (Shadow& shadow : _shadows) {
        if (!shadow.bee || !shadow.bee->isValidPath) continue;
        const std::vector<Vec3>& path = shadow.bee->TouchPositions();
        // With 6 units drawn, a shadow stands 6 units along its path, or at the end if that path
        // is shorter.
        const Vec3 position = shadow.cursor.AdvanceTo(path, bee->GetPathDistance());
        // An exact comparison works because parking sets this very constant.
        if (shadow.object->GetTransform()->Position() == kOutOfSight) JumpTo(*shadow.object, position);
        shadow.object->GetTransform()->SetPosition(position);

        Animator* animator = shadow.object->GetInChildren<Animator>();
        // On a path of five points, index 4 is the end, so the shadow stops running and keeps its
        // last direction.
        const bool isOnItsWay = shadow.cursor.Index() + 1 < path.size();
        animator->SetBool("isRunning", isOnItsWay);
        if (!isOnItsWay) continue;
        const Vec3 heading = Polyline::HeadingAt(path, static_cast<int>(shadow.cursor.Index()));
        animator->SetInteger("direction", static_cast<int>(BeeScript::GetDirectionFromFacing(heading)));
    }
}

void BeeMoveShadow::OnSelfBeeDrawEnd(BeeScript*) {
    for (Shadow& shadow : _shadows) {
        // A cursor cannot go back, so the next drawing needs a fresh one.
        shadow.cursor = {};
        JumpTo(*shadow.object, kOutOfSight);
    }
}

}  // namespace game
