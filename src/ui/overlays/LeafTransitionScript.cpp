/*
 * Plays a level's ending as one long sequence, kept in _runningSequence. BeginTransition prepares
 * the leaf and its numerals, pulls the camera back, waits for the stars to show, and then either
 * runs the transition add-ons, turns to the next leaf, or fades to white. The flag
 * _isTransitioning marks the stretch in which a press may skip: OnUpdate clears it, whitens the
 * screen and completes the sequence. The vignette, the backdrop and the animator are optional, and
 * each step that uses one checks for it.
 */
#include "ui/overlays/LeafTransitionScript.h"

#include "core/constants/SortingLayers.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/ending/EndLevelTransitionAddon.h"
#include "level/flow/ScreenFade.h"
#include "ui/canvas/UIDisplayScript.h"
#include "visuals/backdrops/GradientTexture.h"

namespace game {

REGISTER_COMPONENT(LeafTransitionScript);

namespace {

constexpr float kZoom = 6.66666f;
constexpr int kTextOrder = 500;
constexpr int kBackdropOrder = 300;

/// The scene's gradient sky, if it has one.
SpriteRenderer* Backdrop() {
    const GradientTexture* gradient = World::Find<GradientTexture>();
    return gradient ? gradient->GetRenderer() : nullptr;
}

Tween ZoomCamera(float size, float duration) {
    return Tweens::To(Camera::Main(), Camera::Main()->OrthographicSize, size, duration);
}

// Returns the image on the canvas's first child, or null if the canvas did not open, in which case
// the pull-back runs without a vignette.
Image* OpenVignette() {
    const CanvasBase* screen = UIDisplayScript::Instance()->Open<GenericCanvas>(CanvasPrefabString::WHITEVIGCANVAS);
    if (!screen) return nullptr;
    screen->Get<Canvas>()->SetCamera(Camera::Main());
    screen->Get<Canvas>()->SetSortingLayer(SortingLayers::OVERUI);
    return screen->GetObject()->Child(0)->Get<Image>();
}

}  // namespace

void LeafTransitionScript::Describe(Fields<LeafTransitionScript>& fields) {
    using Self = LeafTransitionScript;
    fields.Add("_leaf1", &Self::_leaf1)
        .Add("_leaf2", &Self::_leaf2)
        .Add("_leaf3", &Self::_leaf3)
        .Add("_leaf0Base", &Self::_leaf0Base)
        .Add("_leaf0Text", &Self::_leaf0Text)
        .Add("_leaf1Text", &Self::_leaf1Text)
        .Add("_distortMaterial", &Self::_distortMaterial)
        .Action("BeginTransition",
                [](Self& leaf) { leaf.BeginTransition(std::max(SaveManager::GetCurrentPlayingStage(), 1)); });
}

void LeafTransitionScript::OnStart() {
    for (Text* numeral : {_leaf0Text, _leaf1Text}) {
        numeral->SetSortingLayer(SortingLayers::UI);
        numeral->SetSortingOrder(kTextOrder);
    }
}

void LeafTransitionScript::OnUpdate() {
    if (!_isTransitioning || !Input::MousePressed()) return;
    // Clearing the flag first makes later presses do nothing, and tells the callback in AppendTurn
    // not to start a second fade to white.
    _isTransitioning = false;
    _runningSequence.Pause();
    // The sequence stays paused until the screen is white, so its jump to the end is not seen.
    // Inner callbacks are run on completion, so the steps that were skipped still take effect.
    ScreenFade::Instance()->FadeToColour(
        Color::White(), [sequence = _runningSequence] { sequence.Complete(InnerCallbacks::Run); }, 0.2f);
}

Sequence LeafTransitionScript::BeginTransition(int currentLevelNumber, bool shouldTransitionLevel) {
    // The size is read before any zoom is started, since AppendTurn needs it to bring the camera
    // back to where it was.
    const float cameraSize = Camera::Main()->OrthographicSize;
    Prepare(currentLevelNumber);
    _runningSequence = Tweens::Sequence(this);
    AppendPullBack(_runningSequence, cameraSize);
    // The pull-back lasts 2.6 seconds, and this wait grows with the stars: 1.2 seconds for none,
    // 1.98 for one. Prepare must have read the star count by now.
    _runningSequence.AppendInterval(static_cast<float>(_starsInLevel) * 0.78f + 1.2f);

    // With add-ons the sequence ends in their callback. The skip flag is not set on this path, so
    // a press does not cut it short.
    if (EndLevelTransitionAddon::HasTransitionAddons()) {
        return _runningSequence.AppendCallback([] { EndLevelTransitionAddon::RunTransitionAddons(); });
    }
    _runningSequence.AppendCallback([this] {
        _isTransitioning = true;
        UIDisplayScript::Instance()->Close(CanvasPrefabString::WHITEVIGCANVAS);
    });
    if (shouldTransitionLevel) {
        AppendTurn(_runningSequence, cameraSize);
        return _runningSequence;
    }
    // The interval outlasts the fade by 0.1 seconds, so whatever follows the sequence starts on a
    // white screen.
    return _runningSequence.AppendCallback([] { ScreenFade::Instance()->FadeToColour(Color::White(), {}, 0.6f); })
        .AppendInterval(0.7f);
}

void LeafTransitionScript::Prepare(int currentLevelNumber) {
    if (auto* animator = Get<Animator>()) {
        TweenUtilities::RunAfterDelay(
            animator, [animator] { animator->SetTrigger("TransitLeaf"); }, 0.5f);
    }
    _leaf0Text->SetText(GeneralTools::GetRomanNumerals(currentLevelNumber));
    _leaf1Text->SetText(GeneralTools::GetRomanNumerals(currentLevelNumber + 1));
    _leaf0Text->SetAlpha(0.f);
    _leaf0Base->SetColor(_leaf0Base->GetColor().WithAlpha(0.f));
    _starsInLevel = SaveManager::GetLevelStars(GeneralTools::GetLoadedLevelName());

    const auto enlarge = [](Transform* t, float factor) { t->SetLocalScale(t->LocalScale() * factor); };
    // The parent grows by the same factor as the camera's view, so it looks as large after the
    // pull-back as it did before. The factor multiplies the present scale and does not replace it.
    if (const Object* parent = GetObject()->Parent()) enlarge(parent->GetTransform(), kZoom);
    if (const SpriteRenderer* backdrop = Backdrop()) enlarge(backdrop->GetTransform(), 1000.f);
}

void LeafTransitionScript::AppendPullBack(const Sequence& sequence, float cameraSize) {
    if (Image* vignette = OpenVignette()) {
        Transform* hole = vignette->GetTransform();
        hole->SetLocalScale(Vec3(9.f));
        sequence.Insert(0.f, Tweens::Scale(hole, 6.f, 0.5f))
            .Insert(0.4f, Tweens::Scale(hole, 2.8f, 0.7f))
            .Insert(1.6f, Tweens::Scale(hole, 6.f, 0.6f).SetEase(Ease::InCubic))
            .Insert(2.f, Tweens::Fade(vignette, 0.f, 0.6f));
    }
    const auto showStars = [this] {
        if (SpriteRenderer* backdrop = Backdrop()) {
            backdrop->SetSortingLayer(SortingLayers::FOREGROUND);
            backdrop->SetSortingOrder(kBackdropOrder);
        }
        SetStars(0.6f);
    };
    // A camera size of 5 grows to about 33.3, and the zoom is over at 2.5 seconds. The callback at
    // 2.6 adds a delay of 0.7, so the backdrop moves forward and the stars show at about 3.3, on a
    // view that has come to rest. That delay runs outside the sequence.
    sequence.Insert(0.5f, ZoomCamera(cameraSize * kZoom, 2.f).SetEase(Ease::InQuad))
        .Insert(1.4f, Tweens::Fade(_leaf0Base, 1.f, 0.6f))
        .Insert(2.f, Tweens::Fade(_leaf0Text, 1.f, 0.3f))
        .InsertCallback(2.6f, [this, showStars] { TweenUtilities::RunAfterDelay(this, showStars, 0.7f); });
}

void LeafTransitionScript::AppendTurn(const Sequence& sequence, float cameraSize) {
    constexpr float kDive = 1.5f;
    // The turn takes 3.2 seconds: 0.7 to rotate, 0.6 at rest, 0.4 to fade the numeral, and 1.5 for
    // the dive. The callback takes no time, so the white fade and the zoom start together and last
    // equally long.
    sequence.Append(Tweens::Rotate(GetTransform(), 40.f, 0.7f).SetEase(Ease::InOutBack))
        .AppendInterval(0.6f)
        .Append(Tweens::Fade(_leaf1Text, 0.f, 0.4f))
        .AppendCallback([this] {
            // After a skip the screen is white already.
            if (_isTransitioning) ScreenFade::Instance()->FadeToColour(Color::White(), {}, kDive, true);
        })
        .Append(ZoomCamera(cameraSize, kDive))
        .AppendCallback([this] { _isTransitioning = false; });
}

int LeafTransitionScript::SetStars(float transitTime) {
    constexpr float kStagger = 0.15f;
    _starsInLevel = SaveManager::GetLevelStars(GeneralTools::GetLoadedLevelName());
    float delay = 0.f;
    for (SpriteRenderer* leaf : {_leaf1, _leaf2, _leaf3}) {
        auto* shine = leaf->Get<GoldShineEffect>();
        // The delays are 0, 0.15 and 0.3 seconds, so with a transit time of 0.6 the last leaf is
        // done after 0.9. Started at 3.3 seconds, that is 4.2, before the turn at about 4.58 for
        // one star.
        if (_starsInLevel == 1 && shine) Tweens::To(shine, shine->Alpha, 1.f, transitTime).SetDelay(delay);
        if (_starsInLevel == 0) Wither(*leaf);
        delay += kStagger;
    }
    return _starsInLevel;
}

void LeafTransitionScript::Wither(SpriteRenderer& leaf) const {
    if (auto* shine = leaf.Get<GoldShineEffect>()) shine->DestroyNow();
    leaf.SetSharedMaterial(_distortMaterial);
    // The leaf's own material is fetched after the shared one is assigned, so that the settings
    // below land on the distortion material and not on the one it replaces.
    Material& material = *leaf.OwnMaterial();
    material.SetTexture("_RotatedTex", leaf.GetSprite());
    // The scale, offset, speed and distortion values below apply to the first leaf; the other two
    // keep those of the material.
    if (&leaf != _leaf1) return;
    material.MainTextureScale = {1.f, 0.4f};
    material.MainTextureOffset = {-0.41f, 0.01f};
    material.SetFloat("_Speed", 1.4f);
    material.SetFloat("_Scale", 30.f);
}

}  // namespace game
