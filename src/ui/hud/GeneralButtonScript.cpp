/*
 * Switches one bee's ability on and off from a button or an arrow key. OnUpdate looks the bee up
 * if none is connected, follows the key, and then shows or hides the button. Pointer and key input
 * both pass ButtonsCanBeActivated first and end in Use.
 */
#include "ui/hud/GeneralButtonScript.h"

#include "actors/bees/BeeScript.h"
#include "core/constants/Tags.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "level/control/GameControl.h"

namespace game {

REGISTER_COMPONENT(GeneralButtonScript);

namespace {
constexpr float kIdleAlpha = 0.5f, kPressedAlpha = 0.8f;
}

void GeneralButtonScript::ConnectBee(BeeScript* newBee) {
    bee = newBee;
}

void GeneralButtonScript::SetInteractive(bool interact) {
    interactable = interact;
    Get<Image>()->SetAlpha(interact ? 1.f : kIdleAlpha);
}

// Callers use `bee` without a check of their own once this returns true, so the test for a bee has
// to stay in it.
bool GeneralButtonScript::ButtonsCanBeActivated() const {
    const auto control = GameControl::Instance();
    return interactable && bee && control && control->gameOverReason == GameControl::GameOverReasons::NOTGAMEOVER;
}

void GeneralButtonScript::OnUpdate() {
    // Bees connect themselves only when they start, and the display is opened anew after every game over.
    if (const GameControl* control = GameControl::Instance(); control && !bee) {
        // A button tagged BLUEACTIVE gets the blue bee, and one with another tag the red.
        ConnectBee(control->GetBeeScript(GetObject()->Tag() == Tags::BLUEACTIVE ? Tags::BLUE : Tags::RED));
    }
    const bool usable = ButtonsCanBeActivated();
    if (usable) FollowArrowKey();

    auto* group = Get<CanvasGroup>();
    // `usable` comes first, so `bee` is not read while it is null. The result also decides the
    // alpha below, so a hidden button takes no clicks.
    group->BlocksRaycasts = usable && bee->HasActiveAbility() && bee->IsMoving;
    group->SetAlpha(group->BlocksRaycasts ? 1.f : 0.f);
}

void GeneralButtonScript::FollowArrowKey() {
    const bool blue = bee->GetObject()->Tag() == Tags::BLUE;
    const Key key = blue ? Key::LeftArrow : Key::RightArrow;
    // Acts only in the frame where the key goes down or up; a key held in between changes nothing.
    if (!Input::KeyPressed(key) && !Input::KeyReleased(key)) return;
    const bool down = Input::KeyPressed(key);
    Log::Info("{} {}", down ? "BOOST" : "UNBOOST", blue ? "DODA" : "VIDUZA");
    Use(down);
}

void GeneralButtonScript::OnPointerDown(const PointerEvent&) {
    if (!ButtonsCanBeActivated()) return;
    Get<Image>()->SetAlpha(kPressedAlpha);
    Use(true);
}

void GeneralButtonScript::OnPointerUp(const PointerEvent&) {
    if (!ButtonsCanBeActivated()) return;
    Get<Image>()->SetAlpha(1.f);
    Use(false);
}

void GeneralButtonScript::Use(bool on) {
    if (!bee->HasActiveAbility()) return;
    on ? bee->ActivateActive() : bee->DeactivateActive();
}

}  // namespace game
