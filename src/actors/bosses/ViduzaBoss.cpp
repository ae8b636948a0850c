/*
 * Runs the boss along a fixed list of waypoints and keeps her animation, sorting and route line in
 * step with the state of the level. BeginPlay records the start, copies the blue bee's speed and
 * sends a dummy object along the route; when the dummy arrives, the line appears. Play removes the
 * dummy and the line and starts the mover, which reports back through OnRouteEnded. Game over
 * freezes her for the death animation, and after the fade ReturnToStart restores position, speed
 * and line for another run.
 */
#include "actors/bosses/ViduzaBoss.h"

#include "actors/abilities/BoosterScript.h"
#include "actors/bees/BeeScript.h"
#include "actors/movers/DirectionAnimator.h"
#include "actors/movers/VectorListMover.h"
#include "core/constants/SortingLayers.h"
#include "core/constants/Tags.h"
#include "core/tools/ColourTools.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "visuals/scenery/DynamicSortingOrder.h"

namespace game {
namespace {

constexpr int kFatalDamage = 9999;
constexpr int kSortingOrder = 100;

}  // namespace

REGISTER_COMPONENT(ViduzaBoss, LevelSerializable);

void ViduzaBoss::Describe(Fields<ViduzaBoss>& fields) {
    fields.Add("_dummyDrawerPrefab", &ViduzaBoss::_dummyDrawerPrefab)
        .Add("_drawTime", &ViduzaBoss::_drawTime)
        .Add("_animateSpeed", &ViduzaBoss::_animateSpeed)
        .Add("_waypoints", &ViduzaBoss::_waypoints);
}

void ViduzaBoss::OnCreate() {
    _mover = GetObject()->GetOrAdd<VectorListMover>();
    _mover->OnReachedEnd.Subscribe(this, &ViduzaBoss::OnRouteEnded);
    _animator = Get<Animator>();
    _directionAnimator = Get<DirectionAnimator>();
    _lineRenderer = GetObject()->GetInChildren<LineRenderer>();
}

// Not at its first frame, when the game controller may not have collected the bees yet.
void ViduzaBoss::BeginPlay() {
    const auto control = GameControl::Instance();
    if (!control) return;
    // Has to be set before TraceRoute, which places the dummy here; OnPlayPressed later compares
    // against it.
    _start = GetTransform()->Position();
    KeepPaceWithBlueBee();
    TraceRoute();
    control->OnPlayPressed.Subscribe(this, &ViduzaBoss::OnPlayPressed);
    control->OnGameOver.Subscribe(this, &ViduzaBoss::OnGameOver);
    control->OnGameOverPostFade.Subscribe(this, &ViduzaBoss::ReturnToStart);
}

void ViduzaBoss::KeepPaceWithBlueBee() {
    const BeeScript* bee = GameControl::Instance()->GetBeeScript(Tags::BLUE);
    if (!bee) return;
    _mover->Speed = _walkingSpeed = bee->speed;
    auto* booster = bee->Get<BoosterScript>();
    if (!booster) return;
    // Removing the old subscription first keeps a repeated call from handling each boost twice.
    booster->OnBoostStartCallbacks.Unsubscribe(this);
    booster->OnBoostStartCallbacks.Subscribe(this, [this](float speed) {
        Log::Info("Doda's boosting");
        // Only the mover's speed changes. _walkingSpeed keeps the normal pace, so that
        // ReturnToStart can restore it when an attempt ends in mid-boost.
        _mover->Speed = speed;
    });
    booster->OnBoostEndCallbacks.Unsubscribe(this);
    booster->OnBoostEndCallbacks.Subscribe(this, [this](float speed) {
        Log::Info("Doda's stopped boosting");
        _mover->Speed = speed;
    });
}

void ViduzaBoss::TraceRoute() {
    _lineRenderer->Positions.assign(_waypoints.begin(), _waypoints.end());
    // The positions are complete from the beginning, but the line stays hidden until the dummy has
    // finished.
    _lineRenderer->SetEnabled(false);
    _dummyDrawer = Instantiate(_dummyDrawerPrefab, {.position = _start, .rotation = GetTransform()->Rotation()});
    VectorListMover* drawer = _dummyDrawer->Add<VectorListMover>();
    drawer->SetWaypoints(_waypoints);
    // Length over time: a route of 50 units with the default 10 s gives 5 units a second.
    // _drawTime must not be zero.
    drawer->Speed = GetTotalDistance() / _drawTime;
    drawer->IsMoving = true;
    drawer->OnReachedEnd.Subscribe(this, &ViduzaBoss::OnDrawComplete);
}

void ViduzaBoss::OnDrawComplete() {
    _lineRenderer->SetEnabled(true);
    if (_dummyDrawer) _dummyDrawer->Destroy();
}

void ViduzaBoss::OnUpdate() {
    if (_lineRenderer->IsEnabled()) _lineRenderer->OwnMaterial()->MainTextureOffset.x -= _animateSpeed * Time::Delta();
    if (IsMoving()) _directionAnimator->EndPoint = _mover->Heading();
}

void ViduzaBoss::OnPlayPressed() {
    // Removed at once, so that it cannot still reach the end and switch the line back on during
    // the run.
    if (_dummyDrawer) _dummyDrawer->DestroyNow();
    _lineRenderer->SetEnabled(false);
    if (GetTransform()->Position() != _start) return;  // She runs once: a checkpoint does not send her off again.
    _mover->SetWaypoints(_waypoints);
    SetIsMoving(true);
}

void ViduzaBoss::OnRouteEnded() {
    Log::Info("[Viduza BOSS] Boss ended");
    SetIsMoving(false);
    _animator->SetInteger("direction", static_cast<int>(BeeScript::Direction::NONE));
    OnReachedEnd(this);
}

void ViduzaBoss::OnTriggerEnter(Collider& other) {
    const auto control = GameControl::Instance();
    // Only a collider whose own object carries a BeeScript counts; everything else passes through
    // her without effect.
    if (!control || !other.Get<BeeScript>()) return;
    control->TakeDamage(kFatalDamage, GetTransform()->Position(), GetObject(), nullptr);
}

void ViduzaBoss::OnGameOver() {
    SetSorting(SortingLayers::OVERUI, false);
    // Also switches off the direction animator, so it cannot overwrite the direction set next.
    SetIsMoving(false);
    _animator->SetInteger("direction", -1);
    _animator->SetTrigger("died");
}

void ViduzaBoss::ReturnToStart() {
    SetSorting(SortingLayers::FOREGROUND, true);
    // Exactly the recorded value, since OnPlayPressed starts her only if her position equals it.
    GetTransform()->SetPosition(_start);
    _mover->Speed = _walkingSpeed;
    _animator->SetInteger("direction", static_cast<int>(BeeScript::Direction::DOWN));
    _lineRenderer->SetEnabled(true);
}

void ViduzaBoss::SetSorting(std::string_view layer, bool byHeight) {
    // The dynamic order has to stop before a fixed one is set, or its next update could replace
    // it. Passing true lets it take over again.
    for (auto* sorting : GetObject()->GetAllInChildren<DynamicSortingOrder>()) sorting->stopUpdateNow = !byHeight;
    ColourTools::SetSpriteLayer(GetObject(), layer, kSortingOrder);
}

bool ViduzaBoss::IsMoving() const {
    // Before OnCreate has run there is no mover, and she counts as standing still.
    return _mover && _mover->IsMoving;
}

// Mover, direction animator and running animation are switched together, so she neither slides
// without running nor runs on the spot.
void ViduzaBoss::SetIsMoving(bool isMoving) {
    _mover->IsMoving = isMoving;
    _directionAnimator->SetEnabled(isMoving);
    _animator->SetBool("isRunning", isMoving);
}

float ViduzaBoss::GetTotalDistance() const {
    float distance = 0.f;
    // Starts at the second point, so a route of none or one has length 0. For (0,0,0), (3,4,0),
    // (3,10,0) the sum is 5 + 6 = 11.
    for (size_t i = 1; i < _waypoints.size(); ++i) distance += glm::distance(_waypoints[i - 1], _waypoints[i]);
    return distance;
}

}  // namespace game
