/*
 * Moves from a won level to the next by panning the camera up. BeginPreTransition lowers the old
 * level and the camera together by one view height, so that the new level can take the old place.
 * PerformTransition, called once the new objects exist, tells them from the old ones and schedules
 * Pan and then EndTransition, which removes the old level. The steps share the recorded objects
 * and the two camera positions, so they must run in this order.
 */
#include "level/flow/PanUpTransition.h"

#include "actors/bees/BeeScript.h"
#include "actors/movers/DirectionAnimator.h"
#include "core/constants/SortingLayers.h"
#include "core/constants/Tags.h"
#include "core/tools/CameraTools.h"
#include "core/tools/ColourTools.h"
#include "core/tween/DelayedCalls.h"
#include "core/tween/TweenManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "level/control/HeadsUpDisplay.h"
#include "level/files/LevelCreator.h"
#include "level/objects/Markers.h"
#include "visuals/recolour/ColourPhysicsSpawner.h"

namespace game {
namespace {

// The tag alone is not enough: SetVisible uses the BeeScript without a check, so each bee recorded
// must have one.
bool IsBee(const Object* object, std::string_view tag) {
    return object->Tag() == tag && object->Get<BeeScript>();
}

/// The old bee walks over to where the new one stands.
void CarryOver(const Sequence& pan, Object* previous, Object* next, float duration) {
    if (!previous || !next) return;
    const Transform* goal = next->GetTransform();
    if (Animator* animator = previous->GetInChildren<Animator>()) {
        animator->GetObject()->Add<DirectionAnimator>()->EndPoint = goal->Position();
    }
    // Both tweens are inserted at time 0 with the pan's duration, so the bee arrives just as the
    // camera does.
    pan.Insert(0.f, Tweens::Move(previous->GetTransform(), goal->Position(), duration));
    pan.Insert(0.f, Tweens::Scale(previous->GetTransform(), goal->LocalScale(), duration));
}

// Only the alpha changes, so a hidden bee can still serve as the goal for the old one.
void SetVisible(const Object* bee, bool visible) {
    if (bee) bee->Get<BeeScript>()->BeeSprite()->SetAlpha(visible ? 1.f : 0.f);
}

}  // namespace

// Every type gets the same transition and the result is never null, so TransitionToNextLevel can
// use it unchecked.
std::shared_ptr<Transition> TransitionFactory::GetTransitionObject(TransitionType /*transitionType*/) {
    return std::make_shared<PanUpTransition>();
}

void PanUpTransition::BeginPreTransition() {
    Camera* camera = Camera::Main();
    // A camera tween still running would otherwise keep moving the camera after its position is
    // stored below.
    Tweens::Complete(camera->GetTransform());
    const float height = CameraTools::OrthographicBounds(camera).Size().y;
    Log::Info("Cam Bounds:{}", height);

    for (Object* root : LevelCreator::FindLevelRoots()) {
        _previousLevelObjects.emplace_back(root);
        if (root->IsAlive()) Retire(root, height);
    }
    const auto spawner = ColourPhysicsSpawner::Instance();
    if (spawner && World::FindByName("PhysicsCamera")) spawner->ResetBoundaries();

    const Vec3 position = _originalCameraPosition = camera->GetTransform()->Position();
    Log::Info("Original Cam Pos: ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    // With the camera at y 0 and a view 10 high, the camera and the old level both go to -10 and
    // the picture stays the same. The pan then climbs back to 0, where the new level stands.
    _loweredCameraPosition = position - Vec3(0.f, height, 0.f);
    camera->GetTransform()->SetPosition(_loweredCameraPosition);
}

void PanUpTransition::Retire(Object* object, float drop) {
    if (object->Get<LevelCollider>()) return object->DestroyNow();
    // The sky hangs from the camera, and the next level brings its own.
    if (object->GetInParents<Camera>()) return object->DestroyNow();

    // Trails go off before the object is shifted, or they would draw the jump as a streak.
    for (TrailRenderer* trail : object->GetAllInChildren<TrailRenderer>()) trail->SetEnabled(false);
    if (auto* collider = object->Get<Collider>(); collider && !object->Get<RigidBody>()) collider->SetEnabled(false);
    object->GetTransform()->Translate(Vec2(0.f, -drop));

    // Bees are picked out before the loop below destroys scripts, since IsBee looks for one. They
    // also keep their layer, while everything else goes to the background.
    if (IsBee(object, Tags::BLUE)) {
        _previousBlueBee = object;
    } else if (IsBee(object, Tags::RED)) {
        _previousRedBee = object;
    } else {
        ColourTools::SetSpriteLayer(object, SortingLayers::BACKGROUND);
    }
    // The old level is only a picture from here on: nothing may find its bees or count its crystals.
    for (LevelSerializable* script : object->GetAllInChildren<LevelSerializable>()) script->DestroyNow();
}

void PanUpTransition::PerformTransition(float transitionTime, float delay) {
    // A level file may place the camera. That is where the pan ends, not where it starts.
    if (Transform* camera = Camera::Main()->GetTransform(); camera->Position() != _loweredCameraPosition) {
        // If the new file puts the camera at y 4, the pan runs from -10 to 4 instead of to 0.
        _originalCameraPosition = camera->Position();
        camera->SetPosition(_loweredCameraPosition);
    }
    for (Object* root : LevelCreator::FindLevelRoots()) {
        // The old level is still in the scene at this point, so its roots turn up in the search
        // too and have to be left out.
        if (std::ranges::count(_previousLevelObjects, Ref(root)) > 0) continue;
        _newLevelObjects.emplace_back(root);
        if (IsBee(root, Tags::BLUE)) _newBlueBee = root;
        if (IsBee(root, Tags::RED)) _newRedBee = root;
    }
    // A new bee is hidden only when an old one will walk to its place, or two would show at once.
    // With no old bee it is visible from the start.
    if (_previousBlueBee) SetVisible(_newBlueBee, false);
    if (_previousRedBee) SetVisible(_newRedBee, false);

    // Tied to the controller, so that a restart under the overlay drops both steps.
    const auto owner = GameControl::Instance();
    // The delayed calls hold this pointer, which keeps the transition alive until they have run
    // even if the caller lets go of it. It requires an object owned by a shared_ptr, as
    // GetTransitionObject makes.
    const auto self = std::static_pointer_cast<PanUpTransition>(shared_from_this());
    TweenUtilities::RunAfterDelay(
        owner, [self, transitionTime] { self->Pan(transitionTime); }, delay);
    // Both delays count from now: with a delay of 1 and a transition time of 2, the pan starts at
    // 1 second and the end comes at 3.
    TweenUtilities::RunAfterDelay(
        owner, [self] { self->EndTransition(); }, transitionTime + delay);
}

void PanUpTransition::Pan(float duration) {
    Log::Info("[PanUpTransition] Transitioning...");
    CurrentState = TransitionState::Started;
    const Sequence pan =
        Tweens::Sequence().Append(Tweens::Move(Camera::Main()->GetTransform(), _originalCameraPosition, duration));
    CarryOver(pan, _previousBlueBee, _newBlueBee, duration);
    CarryOver(pan, _previousRedBee, _newRedBee, duration);
    // The key lets BeginPostTransition remove the pan by name.
    TweenManager::AddTween(kMovementTween, pan);
}

void PanUpTransition::EndTransition() {
    // After a skip, the timed call may come when the new level is already being played.
    if (std::exchange(CurrentState, TransitionState::Ended) == TransitionState::Ended) return;
    GameControl::Instance()->SetBeeLayers(SortingLayers::OVERUI);
    for (Object* root : _previousLevelObjects) {
        // Objects that Retire destroyed at once are still in the list as empty references, and are
        // skipped.
        if (root) root->Destroy();
    }
    // The new bees appear in the step that removes the old ones. A missing bee is ignored by
    // SetVisible.
    SetVisible(_newBlueBee, true);
    SetVisible(_newRedBee, true);
}

// Both arguments are ignored, so the 2 and 0 that TransitionToNextLevel passes change nothing
// here.
void PanUpTransition::BeginPostTransition(float /*duration*/, float /*delay*/) {
    Log::Info("BeginPostTransition called");
    HeadsUpDisplay::SetAvailable({HeadsUpDisplay::Element::SETTINGS}, true);
    TweenManager::RemoveTween(kMovementTween);
}

}  // namespace game
