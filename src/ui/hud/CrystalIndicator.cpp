/*
 * Shows a level's collected crystals as icons that grow into place. Normal crystals arrive one at
 * a time through AddNormalCrystal, where the count so far picks the fill to grow; Reset sets that
 * count back and shrinks the fills again. The distance crystal is driven separately, by a tween on
 * its clipping effect. Several methods start tweens, so Reset has to stop those before it writes
 * values of its own.
 */
#include "ui/hud/CrystalIndicator.h"

#include "actors/pickups/ResourceScript.h"
#include "core/config/ConfigTools.h"
#include "core/tools/ColourTools.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiSound.h"
#include "visuals/effects/EffectsTools.h"

namespace game {

REGISTER_COMPONENT(CrystalIndicator);

namespace {

// Seconds.
constexpr float kGrow = 0.8f, kFrameFade = 0.4f, kDistanceFill = 0.7f;

Image* FrameOf(const Image* fill) {
    return fill->GetObject()->Parent()->Get<Image>();
}

// Inactive objects count too, so a crystal that is switched off at the time still keeps the
// indicator visible.
bool LevelHasCrystals() {
    return World::Find<ResourceScript>(Search::IncludeInactive);
}

}  // namespace

void CrystalIndicator::Describe(Fields<CrystalIndicator>& fields) {
    fields.Add("_crystal1Fill", &CrystalIndicator::_crystal1Fill)
        .Add("_crystal2Fill", &CrystalIndicator::_crystal2Fill)
        .Add("_distanceFill", &CrystalIndicator::_distanceFill)
        .Add("_distanceOutline", &CrystalIndicator::_distanceOutline)
        .Add("_pingIndicator", &CrystalIndicator::_pingIndicator)
        .Add("_pingPos", &CrystalIndicator::_pingPos);
}

void CrystalIndicator::OnCreate() {
    // A second indicator leaves before it touches `_instance`, so the first one stays registered.
    if (_instance) return GetObject()->Destroy();
    _instance = this;
    Get<Canvas>()->SetCamera(Camera::Main());
    if (_distanceOutline) _distanceOutline->GetObject()->SetActive(ConfigTools::GetInt("useEfficiencyCrystal") > 0);
}

void CrystalIndicator::Initialize() {
    Get<Canvas>()->SetCamera(Camera::Main());
    HideWithoutCrystals();
}

void CrystalIndicator::HideWithoutCrystals() {
    if (!LevelHasCrystals()) ColourTools::SetImageAlphaRecursive(GetObject(), 0.f);
}

void CrystalIndicator::Reset() {
    _fillDistanceTween.Complete();
    _collectedCrystals = 0;
    if (auto* clip = _distanceFill ? _distanceFill->Get<ClippingEffect>() : nullptr) clip->ClipAmount = 0.f;
    Tweens::Kill(FrameOf(_crystal1Fill));
    FrameOf(_crystal1Fill)->SetAlpha(1.f);
    for (const Image* fill : {_crystal1Fill, _crystal2Fill}) {
        if (!fill) continue;
        // A grow tween still running would scale the fill up again after it is set to zero.
        Tweens::Kill(fill->GetTransform());
        fill->GetTransform()->SetLocalScale(Vec3(0.f));
    }
    // This comes last because the first frame's alpha was just set to 1, which would show it in a
    // level without crystals.
    HideWithoutCrystals();
}

// Both tests read the count before it goes up, so one call shows at most one crystal: at 0 the
// first, at 1 the second. From 2 on, a call only counts.
void CrystalIndicator::AddNormalCrystal() {
    if (_collectedCrystals == 0) ShowFirstCrystal();
    if (_collectedCrystals == 1 && _crystal2Fill) {
        PlayUiSound(SoundManager::SOUND_UI_STAR3);
        Tweens::Scale(_crystal2Fill->GetTransform(), 1.f, kGrow);
    }
    ++_collectedCrystals;
}

// The fill starts at a tenth of its size and grows to 1.1, swinging past that on the way. Its
// frame fades out in 0.4 of the 0.8 seconds, and Reset makes the frame opaque again.
void CrystalIndicator::ShowFirstCrystal() {
    PlayUiSound(SoundManager::SOUND_UI_STAR2);
    _crystal1Fill->SetAlpha(1.f);
    _crystal1Fill->GetTransform()->SetLocalScale(Vec3(0.1f));
    _crystal1Fill->GetRect()->MoveTo(Vec2(0.f), kGrow);
    Tweens::Scale(_crystal1Fill->GetTransform(), 1.1f, kGrow).SetEase(Ease::OutBack);
    Tweens::Fade(FrameOf(_crystal1Fill), 0.f, kFrameFade);
    const Vec3 shinePlace = _crystal1Fill->GetRect()->WorldCorners()[0] + Vec3(0.f, 2.f, 0.f);
    EffectsTools::RunBasicEffect(EffectsTools::EffectType::LowerShine, shinePlace, kNoRotation, 2.5f, Color::White());
}

void CrystalIndicator::FillDistanceCrystal() {
    PlayUiSound(SoundManager::SOUND_UI_STAR1);
    // Ends an earlier fill first, so that two tweens never drive the same clip amount.
    _fillDistanceTween.Complete();
    auto* clip = _distanceFill ? _distanceFill->Get<ClippingEffect>() : nullptr;
    if (clip) _fillDistanceTween = Tweens::To(clip, clip->ClipAmount, 0.f, kDistanceFill);
}

void CrystalIndicator::CreateIndicatorPing() {
    Instantiate(_pingIndicator, {.parent = GetObject(), .position = _pingPos->Position(), .rotation = kNoRotation});
}

void CrystalIndicator::Hide() {
    for (Graphic* graphic : GetObject()->GetAllInChildren<Graphic>()) graphic->SetAlpha(0.f);
}

}  // namespace game
