/*
 * Turns a tap on a story picture into a replay of that story, or into a refusal while the story is
 * locked. A pointer release is judged by how far it dragged and how near the picture is to the
 * camera, then passes a latch that stops a second start. An unlocked story fades the screen to
 * white, and the fade's callback loads the scene.
 */
#include "levelselect/stories/StoryMenuButton.h"

#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "services/analytics/AnalyticsUtilities.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr float kLongestTapDrag = 35.f;  ///< Pixels.
constexpr float kInFrontOfCamera = 3.f;  ///< World units.
constexpr float kLockedGrey = 0.8f;

}  // namespace

REGISTER_COMPONENT(StoryMenuButton);

void StoryMenuButton::Describe(Fields<StoryMenuButton>& fields) {
    fields.Add("_lockObject", &StoryMenuButton::_lockObject)
        .Add("_unlockedObject", &StoryMenuButton::_unlockedObject)
        .Add("_previewSprite", &StoryMenuButton::_previewSprite)
        .Add("_lockAnimator", &StoryMenuButton::_lockAnimator)
        .Add("_numberText", &StoryMenuButton::_numberText);
}

// Locking leaves the sprite's colour as it was and greys it through the effect, if the sprite has
// one; unlocking resets both.
void StoryMenuButton::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    _lockObject->SetActive(!enabled);
    _unlockedObject->SetActive(enabled);
    if (enabled) _previewSprite->SetColor(Color::White());
    if (auto* grey = _previewSprite->Get<GrayScaleEffect>()) grey->EffectAmount = enabled ? 0.f : kLockedGrey;
}

void StoryMenuButton::SetNumber(int number) {
    if (_numberText) _numberText->SetText(GeneralTools::GetRomanNumerals(number));
}

// A release 36 pixels from its press is taken for a drag, and a picture 3 units or more from the
// camera is ignored.
void StoryMenuButton::OnPointerUp(const PointerEvent& event) {
    if (_hasActivated || UIDisplayScript::IsInputBlocked()) return;
    const float drag = glm::distance(event.pressPosition, event.position);
    const float distance = glm::distance(MenuCamera::Position(), GetTransform()->Position2D());
    Log::Info("Dist to camera: {}", distance);
    Log::Info("Drag distance: {}", drag);
    Log::Info("Is pointer moving: {}", event.IsMoving());
    if (drag <= kLongestTapDrag && distance < kInFrontOfCamera) ManualPress();
}

// The latch closes before `OnPressed` runs, so a second call returns false and starts no second
// fade.
bool StoryMenuButton::ManualPress() {
    return !std::exchange(_hasActivated, true) && OnPressed();
}

bool StoryMenuButton::OnPressed() {
    if (!_isEnabled) {
        _lockAnimator->SetTrigger("Lock");
        PlayUiSound(SoundManager::SOUND_LOCKING);
        // Opens the latch again, so that a locked picture also answers the next tap.
        _hasActivated = false;
        return false;
    }
    AnalyticsUtilities::CreateAnalyticsEvent(StoryLevelName + " Replayed");
    SoundManager::Instance()->FadeMelody(0.95f, 0.35f);
    // Holds its own copy of the name, so it needs nothing from this button when the fade calls it.
    const auto open = [scene = StoryLevelName] {
        Log::Info("Opening {}", scene);
        SoundManager::Instance()->DeInitStage();
        SaveManager::SetViewingStoryWithoutLevel();
        Scenes::Load(scene);
    };
    ScreenFade::Instance()->FadeToColour(Color::White(), open, 1.f);
    return true;
}

}  // namespace game
