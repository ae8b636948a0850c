/*
 * Turns the level's colour on and off: the backdrop, the recolourable objects and the colour
 * particles. `ResetColours` has to run first, because it finds the backdrop that the later tints
 * work on. `_isColouredOnce` links the rest: once `KeepColourAtMidpoint` sets it, decolouring
 * stops at a half tint and leaves the recolourables coloured.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "visuals/backdrops/GradientTexture.h"
#include "visuals/recolour/AmbientOccScript.h"
#include "visuals/recolour/ColourPhysicsSpawner.h"
#include "visuals/recolour/LevelBackground.h"
#include "visuals/recolour/RecolourAnimation.h"

namespace game {
namespace {

constexpr float kTintDuration = 1.5f;
constexpr float kParticleFadeTime = 0.1f;

}  // namespace

void GameControl::ResetColours() {
    // Cleared before `DecolourBackdrop`, which would otherwise choose the half tint left from a
    // midpoint.
    _isColouredOnce = false;
    const std::vector<GradientTexture*> gradients = World::FindAll<GradientTexture>();
    const auto backdrop = std::ranges::find_if(gradients, &GradientTexture::IsBackground);
    _backgroundTex = backdrop == gradients.end() ? nullptr : *backdrop;
    DecolourBackdrop(0.f);
}

void GameControl::PrepareBackground() {
    CurrentLevelBackground = World::Find<LevelBackground>();
    RecolourableManager::UpdateRecolourables();
    // An empty bee list has to leave here, as the next line divides by its size.
    if (!CurrentLevelBackground || endPtCnt == 0 || bees.empty()) return;
    // Whole-number division gives the crystals per bee: 4 crystals for 2 bees give 2, so there are
    // two endpoints each, while 3 for 2 give 1.
    CurrentLevelBackground->SetHasTwoEndpoints(endPtCnt / std::ssize(bees) > 1);
    CurrentLevelBackground->SetPartialColour(true);
}

void GameControl::ColorAmbientOcc() const {
    const Color colour = GetOccColor();
    for (AmbientOccScript* shadow : World::FindAll<AmbientOccScript>()) shadow->ChangeColor(colour);
}

void GameControl::RecolourWorld() {
    if (BeesPathReady()) {
        if (auto spawner = ColourPhysicsSpawner::Instance()) spawner->BeginColourLevel(_isColouredOnce);
        OnColour();
        // A level with a checkpoint keeps half of the sky's colour back for the second walk.
        const bool isFirstOfTwoWalks = !_isColouredOnce && endPtCnt == 2 * std::ssize(bees);
        const bool half = isFirstOfTwoWalks && !RecolourIgnoresEndpointCount;
        TintBackdrop(half ? _halfDecoloredColor : Color::White(), kTintDuration);
        // The recolourables are coloured on the first walk, or while no end crystal has been used
        // up. With 2 bees and 4 crystals, the first walk has 4 == 2 * 2 and gets the half tint.
        // After the midpoint 2 are left, so the backdrop goes white and this step is skipped,
        // since the recolourables kept their colour.
        if (RecolourIgnoresEndpointCount || isFirstOfTwoWalks || endPtCnt == _initialEndPointCount) {
            RecolourAnimation::RecolourAllRecolourables();
        }
    }
    PreStartRecoloured = true;
}

void GameControl::DecolourWorld() {
    Log::Info("Decolourworld called");
    OnDecolour();
    ResetColourParticles();
    DecolourBackdrop(kTintDuration);
    // Past the midpoint the recolourables stay coloured, because `RecolourWorld` may not colour
    // them again for the second walk.
    if (!_isColouredOnce) RecolourAnimation::DecolourAllRecolourables();
    PreStartRecoloured = false;
}

void GameControl::DecolourWorldImmediate() {
    OnDecolour();
    ResetColourParticles();
    DecolourBackdrop(0.f);
    if (!_isColouredOnce) RecolourAnimation::DecolourAllRecolourablesImmediate();
}

void GameControl::KeepColourAtMidpoint() {
    _isColouredOnce = true;
    if (CurrentLevelBackground) CurrentLevelBackground->SetPartialColour(false);
    ResetColourParticles();
}

void GameControl::ResetColourParticles() const {
    const auto spawner = ColourPhysicsSpawner::Instance();
    if (!spawner) return;
    spawner->ResetParticles(kParticleFadeTime);
    spawner->ResetBoundaries();
}

void GameControl::DecolourBackdrop(float duration) const {
    if (!_backgroundTex) return;
    // Stops a fade still in progress, which would otherwise go on writing over the colour chosen
    // below.
    Tweens::Kill(_backgroundTex->GetRenderer());
    // After a midpoint the backdrop returns to the half tint that the first walk earned, not to
    // the fully decoloured look.
    if (_isColouredOnce) {
        TintBackdrop(_halfDecoloredColor, duration);
    } else if (duration > 0.f) {
        _backgroundTex->FadeToDecoloredColor(_decoloredColor, duration);
    } else {
        _backgroundTex->SetToDecoloredColor(_decoloredColor);
    }
}

void GameControl::TintBackdrop(Color tint, float duration) const {
    SpriteRenderer* backdrop = _backgroundTex ? _backgroundTex->GetRenderer() : nullptr;
    Tweens::Kill(backdrop);
    const Tween tween = Tweens::Tint(backdrop, tint, duration);
    // Completing the tween applies the tint within this call, so an immediate change does not wait
    // for the next tween update.
    if (duration <= 0.f) tween.Complete();
}

}  // namespace game
