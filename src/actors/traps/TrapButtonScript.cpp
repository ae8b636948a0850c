/*
 * Lets a bee press a button that flips every trap linked to it. Play begins with the button shown
 * as ready, and its colours are passed on to the traps after a short delay. A press changes the
 * sprite, switches the collider off and toggles the traps. Saving and restoring cover the button's
 * place, its pressed flag and its collider, so that a restart can make it ready again.
 */
#include "actors/traps/TrapButtonScript.h"

#include "actors/ActorTools.h"
#include "actors/traps/TrapScript.h"
#include "core/sound/SoundManager.h"
#include "core/tween/DelayedCalls.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// Seconds. By then the fences have built their posts, whichever of us began play first.
constexpr float kColouringDelay = 0.7f;

}  // namespace

REGISTER_COMPONENT(TrapButtonScript, LevelSerializable);

void TrapButtonScript::Describe(Fields<TrapButtonScript>& fields) {
    using Self = TrapButtonScript;
    fields.Add("targetTraps", &Self::targetTraps)
        .Add("IsPressed", &Self::IsPressed)
        .Add("mySpriteType", &Self::mySpriteType)
        .Add("buttonReady1", &Self::buttonReady1)
        .Add("buttonOff1", &Self::buttonOff1)
        .Add("buttonReady2", &Self::buttonReady2)
        .Add("buttonOff2", &Self::buttonOff2)
        .Add("buttonReady3", &Self::buttonReady3)
        .Add("buttonOff3", &Self::buttonOff3);
}

// The sprite type picks the button's pictures as well as the colours of its traps, which keeps the
// two matched. The names aren't literal: YELLOW stands for the purple mist.
Color TrapButtonScript::GetColourFromType(SpriteType type) {
    switch (type) {
        case SpriteType::YELLOW: return ColourTools::purpleMistBottomColor;
        case SpriteType::ORANGE: return ColourTools::orangeColor;
        case SpriteType::GREEN: return ColourTools::limeGreenColor;
    }
    return Color::White();
}

std::optional<Color> TrapButtonScript::GetColour2FromType(SpriteType type) {
    if (type == SpriteType::YELLOW) return ColourTools::purpleMistTopColor;
    if (type == SpriteType::GREEN) return ColourTools::limeGreenDarkColor;
    // ORANGE has no second colour; the trap is handed an empty value and has to cope with it.
    return std::nullopt;
}

void TrapButtonScript::OnCreate() {
    GlowingObject::OnCreate();
    // The "Sprite" child must exist, as it is used without a check; the "Effect" child may be left
    // out.
    sr = GetObject()->FindChild("Sprite")->Get<SpriteRenderer>();
    col = Get<Collider>();
    if (Object* effect = GetObject()->FindChild("Effect")) effectAnim = effect->Get<Animator>();
}

void TrapButtonScript::BeginPlay() {
    OnUnHighlight();
    ShowPressed(false);
    // Drops the empty entries of the list before play.
    std::erase_if(targetTraps, [](const TrapScript* trap) { return !trap; });
    if (effectAnim) effectAnim->Get<SpriteRenderer>()->SetColor(GetColourFromType(mySpriteType));
    TweenUtilities::RunAfterDelay(
        this, [this] { ColourTraps(); }, kColouringDelay);
}

// Changes only the picture. IsPressed and the collider are set by the callers.
void TrapButtonScript::ShowPressed(bool pressed) {
    switch (mySpriteType) {
        case SpriteType::YELLOW: return sr->SetSprite(pressed ? buttonOff1 : buttonReady1);
        case SpriteType::ORANGE: return sr->SetSprite(pressed ? buttonOff2 : buttonReady2);
        case SpriteType::GREEN: return sr->SetSprite(pressed ? buttonOff3 : buttonReady3);
    }
}

void TrapButtonScript::ColourTraps() {
    for (TrapScript* trap : targetTraps) {
        // A trap may have gone since the list was tidied in BeginPlay, as this runs after the
        // delay.
        if (!trap) continue;
        trap->UpdateFenceColour(GetColourFromType(mySpriteType));
        trap->UpdateMistColour(GetColourFromType(mySpriteType), GetColour2FromType(mySpriteType));
    }
}

void TrapButtonScript::OnTriggerEnter(Collider& other) {
    // Two bees that step on it in the same frame press it once.
    if (!col->IsEnabled() || !ActorTools::IsBee(other)) return;
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_GAME_MIST_BUTTON);
    ShowPressed(true);
    // Nothing but RestoreState switches the collider on again, so a button works once until then.
    col->SetEnabled(false);
    if (effectAnim) effectAnim->SetTrigger("Shine");
    ToggleButton();
}

void TrapButtonScript::ToggleButton() {
    IsPressed = !IsPressed;
    for (TrapScript* trap : targetTraps) {
        // Each trap flips from its own state, not from IsPressed: with one trap on and one off, a
        // single press swaps them.
        if (trap) trap->bIsActivated ? trap->DeactivateTrap() : trap->ActivateTrap();
    }
}

void TrapButtonScript::SaveState() {
    // The collider is stored apart from the pressed flag, since it decides whether a bee can still
    // press the button.
    _savedState = State{BaseRestartState(GetObject()), IsPressed, col->IsEnabled()};
}

void TrapButtonScript::RestoreState() {
    // Without an earlier SaveState there is nothing to go back to, and the button stays as it is.
    if (!_savedState) return;
    TransformTools::SetLocalTransformData(GetTransform(), _savedState->_transformData);
    col->SetEnabled(_savedState->colEnabled);
    // Compared before IsPressed is overwritten below, so that the sprite changes only when the
    // flag does. The linked traps aren't toggled back from here.
    if (IsPressed != _savedState->IsPressed) ShowPressed(_savedState->IsPressed);
    IsPressed = _savedState->IsPressed;
}

}  // namespace game
