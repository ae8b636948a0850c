/*
 * Plays the closing scene as one timed routine. Begin starts the boss's explosion and returns at
 * once, and Aftermath then clears the puzzle sets, brings in the dawn, lifts the camera and the
 * sun together, lets the light play and hands over to PlayStory. The tweens run on their own, so
 * the routine's waits are what keep the steps in order, and they have to match the lengths of the
 * tweens. The sun, the light, the boss and the set holder may be absent, and their steps are then
 * left out.
 */
#include "level/ending/PostFinalBossEndLevelAddon.h"

#include "actors/bosses/VoidScript.h"
#include "core/constants/SortingLayers.h"
#include "core/sound/SoundManager.h"
#include "core/tween/TweenUtilities.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "level/control/HeadsUpDisplay.h"
#include "visuals/scenery/DynamicSortingOrder.h"

namespace game {
namespace {

// Seconds.
constexpr float kMusicReturn = 0.5f;
constexpr float kExplosion = 3.f;
constexpr float kGroundSwap = 2.f;
constexpr float kDawnFade = 1.5f;
// Shared by the camera and the sun, so that they set off together; Aftermath waits for this and
// kRise before the light starts.
constexpr float kRiseDelay = 0.6f;
constexpr float kRise = 3.f;
constexpr float kLightWithSun = 6.5f;
constexpr float kLightAlone = 4.5f;
constexpr float kStoryFadeDelay = 2.f;
constexpr float kStoryFade = 1.8f;

// Measured from the camera, which becomes the gradient's parent in ShowDawn.
constexpr Vec3 kDawnOffset{0.f, 0.f, 11.f};
constexpr Vec3 kDawnScale{10000.f, 5000.f, 1.f};

/// From the start of its first state, wherever it had got to before.
void PlayFromTheStart(Animator& animator) {
    const AnimatorControllerPtr& controller = animator.Controller();
    // Without a controller nothing is played; with one, it must have at least one state.
    if (controller) animator.Play(controller->States().front().name);
}

}  // namespace

REGISTER_COMPONENT(PostFinalBossEndLevelAddon, EndLevelTransitionAddon);

void PostFinalBossEndLevelAddon::Describe(Fields<PostFinalBossEndLevelAddon>& fields) {
    using Self = PostFinalBossEndLevelAddon;
    fields.Add("_setHolders", &Self::_setHolders)
        .Add("_sun", &Self::_sun)
        .Add("_sunPoint", &Self::_sunPoint)
        .Add("_cameraPoint", &Self::_cameraPoint)
        .Add("_lightAnimator", &Self::_lightAnimator)
        .Add("_mainBackground", &Self::_mainBackground)
        .Add("_bridgeRenderer", &Self::_bridgeRenderer)
        .Add("_postGameGradient", &Self::_postGameGradient)
        .Add("_storyLevel", &Self::_storyLevel)
        .Add("_boss", &Self::_boss);
}

void PostFinalBossEndLevelAddon::OnStart() {
    // Hidden from the start, so that ShowDawn can fade the bridge in while the background fades
    // out.
    _bridgeRenderer->SetAlpha(0.f);
}

bool PostFinalBossEndLevelAddon::Begin() {
    HeadsUpDisplay::Close();
    if (_boss && _boss->VoidAnim) {
        // The boss's routines end before the trigger is set, so that none of them goes on acting
        // during the explosion.
        _boss->StopAllRoutines();
        _boss->VoidAnim->SetTrigger("explode_trigger");
    }
    SoundManager::Instance()->FadeIn(kMusicReturn);
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_VOID_DEFEAT);
    StartRoutine(Aftermath());
    // The scene has only begun here; true tells the caller to load nothing, since Aftermath ends
    // by loading the story.
    return true;
}

Routine PostFinalBossEndLevelAddon::Aftermath() {
    co_await Seconds(kExplosion);
    ClearAwaySets();
    ShowDawn();
    Tweens::Move(MainCamera()->GetTransform(), _cameraPoint->Position(), kRise).SetDelay(kRiseDelay);
    if (_sun) RaiseSun();

    // The move began at 3 seconds with a delay of 0.6, so camera and sun arrive at 6.6. With sun
    // and light, PlayStory is then called at 13.1 seconds, the white begins at 15.1 and is
    // complete at 16.9.
    co_await Seconds(kRiseDelay + kRise);
    if (_lightAnimator) {
        _lightAnimator->SetEnabled(true);
        // Under the risen sun the light plays its whole piece; without it, it only carries on.
        if (_sun) PlayFromTheStart(*_lightAnimator);
        co_await Seconds(_sun ? kLightWithSun : kLightAlone);
    }
    PlayStory(_storyLevel, kStoryFade, kStoryFadeDelay, /*returnToMenu=*/true);
}

void PostFinalBossEndLevelAddon::ClearAwaySets() const {
    if (!_setHolders) return;
    // Trails, particles and animators are dealt with one by one, as the fade below is for sprites;
    // a running animator could also write over the alpha that is being faded.
    for (TrailRenderer* trail : _setHolders->GetAllInChildren<TrailRenderer>()) trail->Time = 0.f;
    for (ParticleSystem* particles : _setHolders->GetAllInChildren<ParticleSystem>()) particles->Stop();
    for (Animator* animator : _setHolders->GetAllInChildren<Animator>()) animator->SetEnabled(false);
    TweenUtilities::FadeAllSprites(_setHolders, 0.f, kDawnFade);
}

void PostFinalBossEndLevelAddon::ShowDawn() const {
    Tweens::Fade(_mainBackground, 0.f, kGroundSwap);
    Tweens::Fade(_bridgeRenderer, 1.f, kGroundSwap);

    // The parent is set first, because the local position and scale below are meant relative to
    // the camera.
    _postGameGradient->GetObject()->SetParent(MainCamera()->GetObject());
    _postGameGradient->GetTransform()->SetLocalPosition(kDawnOffset);
    _postGameGradient->GetTransform()->SetLocalScale(kDawnScale);
    auto* dawn = _postGameGradient->Get<SpriteRenderer>();
    dawn->SetEnabled(true);
    Tweens::Fade(dawn, 1.f, kDawnFade);
    // The dawn covers the scenery, but not those who brought it.
    GameControl::Instance()->SetBeeLayers(SortingLayers::UI);
}

void PostFinalBossEndLevelAddon::RaiseSun() const {
    // Switched off before the layer and order are set by hand, so that it does not replace them.
    if (auto* sorting = _sun->Get<DynamicSortingOrder>()) sorting->SetEnabled(false);
    auto* disc = _sun->Get<SpriteRenderer>();
    disc->SetSortingLayer(SortingLayers::FOREGROUND);
    disc->SetSortingOrder(1);
    Tweens::Move(_sun->GetTransform(), _sunPoint->Position(), kRise).SetDelay(kRiseDelay);
}

}  // namespace game
