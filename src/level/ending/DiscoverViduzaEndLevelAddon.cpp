/*
 * Plays an ending in which the bee is carried along a path before a story level starts. BeginPlay
 * holds both path followers still and prepares the bee's direction animator, and Begin later fades
 * the enemies and starts WalkOver on the follower whose point is nearer. When the path's time is
 * up, OnDodaWalkComplete plays the story. Begin relies on the fixed points from OnStart and the
 * animator from BeginPlay, so those must have run first.
 */
#include "level/ending/DiscoverViduzaEndLevelAddon.h"

#include "actors/bees/BeeScript.h"
#include "actors/enemies/GenericEnemyScript.h"
#include "actors/movers/DirectionAnimator.h"
#include "actors/movers/WaypointFollower.h"
#include "core/sound/SoundManager.h"
#include "core/tools/TransformTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/HeadsUpDisplay.h"

namespace game {
namespace {

// Seconds.
constexpr float kEnemyFade = 0.5f;
constexpr float kPauseBesideHer = 1.5f;
constexpr float kStoryFadeDelay = 3.f;
constexpr float kStoryFade = 1.8f;

/// A point may be its follower, which moves.
Transform* FixedCopyOf(const Transform* point, std::string name) {
    Transform* copy = Object::Create(std::move(name))->GetTransform();
    TransformTools::CopyTransformTo(point, copy);
    return copy;
}

void MeltAway(GenericEnemyScript& enemy) {
    Tweens::Fade(enemy.EnemyRenderer(), 0.f, kEnemyFade);
    Tweens::Fade(enemy.EnemyShadow(), 0.f, kEnemyFade);
    // Only the script stops. The object stays, because the fades still need its renderers and
    // trails.
    enemy.SetEnabled(false);
    for (TrailRenderer* trail : enemy.GetObject()->GetAllInChildren<TrailRenderer>()) {
        for (Color* end : {&trail->StartColor, &trail->EndColor}) Tweens::To(trail, *end, Color::Clear(), kEnemyFade);
        for (float* width : {&trail->StartWidth, &trail->EndWidth}) Tweens::To(trail, *width, 0.f, kEnemyFade);
    }
}

}  // namespace

REGISTER_COMPONENT(DiscoverViduzaEndLevelAddon, EndLevelTransitionAddon);

void DiscoverViduzaEndLevelAddon::Describe(Fields<DiscoverViduzaEndLevelAddon>& fields) {
    using Self = DiscoverViduzaEndLevelAddon;
    fields.Add("_storyLevel", &Self::_storyLevel)
        .Add("_lyingViduza", &Self::_lyingViduza)
        .Add("_viduzaGlow", &Self::_viduzaGlow)
        .Add("_particleSystem", &Self::_particleSystem)
        .Add("_bottomPoint", &Self::_bottomPoint)
        .Add("_topPoint", &Self::_topPoint)
        .Add("_bottomFollower", &Self::_bottomFollower)
        .Add("_topFollower", &Self::_topFollower)
        .Add("_viduzaSoundDelay", &Self::_viduzaSoundDelay);
}

void DiscoverViduzaEndLevelAddon::OnCreate() {
    _animator = Get<Animator>();
}

void DiscoverViduzaEndLevelAddon::OnStart() {
    // The fields are pointed at copies, so FollowerNearest measures from where the points stood at
    // the start, however far a follower has moved since.
    _bottomPoint = FixedCopyOf(_bottomPoint, "BottomPoint");
    _topPoint = FixedCopyOf(_topPoint, "TopPoint");
}

void DiscoverViduzaEndLevelAddon::BeginPlay() {
    // Both wait here until WalkOver enables the one it needs.
    _bottomFollower->SetEnabled(false);
    _topFollower->SetEnabled(false);
    const BeeScript* bee = World::Find<BeeScript>();
    if (!bee) return;
    // WalkOver uses this animator without a check, so the bee must already be in the scene at this
    // point.
    _dirAnimator = bee->BeeSprite()->GetObject()->GetOrAdd<DirectionAnimator>();
    _dirAnimator->SetEnabled(false);
    _dirAnimator->IsReverse = false;
    _dirAnimator->UsePreviousPoint = true;
}

bool DiscoverViduzaEndLevelAddon::Begin() {
    HeadsUpDisplay::Close();
    _animator->SetEnabled(true);
    TweenUtilities::RunAfterDelay([] { SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_UI_NEXT1); },
                                  _viduzaSoundDelay);
    for (GenericEnemyScript* enemy : World::FindAll<GenericEnemyScript>()) MeltAway(*enemy);
    if (BeeScript* bee = World::Find<BeeScript>()) {
        StartRoutine(WalkOver(bee));
    } else {
        // Without a bee there is no walk to wait for, so the story is started directly.
        OnDodaWalkComplete();
    }
    // True in both cases, because the story follows with or without a walk.
    return true;
}

WaypointFollower* DiscoverViduzaEndLevelAddon::FollowerNearest(Vec3 position) const {
    const bool isLow =
        glm::distance(position, _bottomPoint->Position()) < glm::distance(position, _topPoint->Position());
    // At equal distance the top follower is taken.
    return isLow ? _bottomFollower : _topFollower;
}

// The bee comes in as a Ref by value because the routine outlives the call that starts it.
Routine DiscoverViduzaEndLevelAddon::WalkOver(Ref<BeeScript> bee) {
    WaypointFollower* follower = FollowerNearest(bee->GetTransform()->Position());
    // Parented before the follower is enabled, so the bee is carried from the first step. Its own
    // script is switched off below, leaving the follower to move it.
    bee->GetObject()->SetParent(follower->GetObject());
    follower->ResetSpeed();
    follower->SetEnabled(true);
    bee->SetEnabled(false);
    bee->BeeAnimator()->SetBool("isRunning", true);
    _dirAnimator->SetEnabled(true);

    // The end of the walk is judged by time, not by an arrival event, so CompletePathTime has to
    // match the path.
    co_await Seconds(follower->CompletePathTime);
    _dirAnimator->SetEnabled(false);
    bee->BeeAnimator()->SetBool("isRunning", false);
    bee->BeeAnimator()->SetInteger("direction", static_cast<int>(BeeScript::Direction::DOWN));

    // The bee stands facing down for this pause before the story is called.
    co_await Seconds(kPauseBesideHer);
    OnDodaWalkComplete();
}

void DiscoverViduzaEndLevelAddon::OnDodaWalkComplete() {
    Log::Info("Doda walk complete");
    // The story brings its own delay and fade, which come on top of the pause in WalkOver.
    PlayStory(_storyLevel, kStoryFade, kStoryFadeDelay, /*returnToMenu=*/false);
}

}  // namespace game
