/*
 * Presents the end of a failed run. On start the canvas joins the UI display if there is one,
 * plays the game-over sound, turns GameControl's reason into a line of text with a short punch,
 * and fades itself in. Both ways out close this canvas first and then hand over to
 * RestartWorldLevelScript.
 */
#include "ui/overlays/GameOverCanvasScript.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/overlays/RestartWorldLevelScript.h"

namespace game {

REGISTER_COMPONENT(GameOverCanvasScript);

namespace {

const char* ReasonText() {
    using enum GameControl::GameOverReasons;
    const auto control = GameControl::Instance();
    // Without a GameControl the reason becomes NOTGAMEOVER, which has no case of its own and so
    // gets the default text.
    switch (control ? control->gameOverReason : NOTGAMEOVER) {
        case NOBLANC: return "Ran out of Blanc!";
        case CRASHOBS: return "At least you tried..";
        default: return "Crashed into \n each other!";
    }
}

}  // namespace

void GameOverCanvasScript::Describe(Fields<GameOverCanvasScript>& fields) {
    fields.Add("gameOverReason", &GameOverCanvasScript::gameOverReason)
        .Add("fadeInSpeed", &GameOverCanvasScript::fadeInSpeed)
        .Action("RestartLevel", &GameOverCanvasScript::RestartLevel)
        .Action("onExitToMainMenu", &GameOverCanvasScript::onExitToMainMenu);
}

void GameOverCanvasScript::OnCreate() {
    if (!Get<RestartWorldLevelScript>()) Log::Warning("ATTACH RESTART WORLD LEVEL SCRIPT");
}

void GameOverCanvasScript::OnStart() {
    if (auto display = UIDisplayScript::Instance()) display->AddExistingCanvas(this);
    PlayUiSound(SoundManager::SOUND_GAME_OVER);
    gameOverReason->SetText(ReasonText());
    Tweens::PunchScale(gameOverReason->GetTransform(), {0.2f, 0.2f, 0.f}, 0.3f, {.vibrato = 5});
    Get<CanvasGroup>()->SetAlpha(0.f);
    // Unscaled time lets the fade run even when the game's time scale is zero.
    Tweens::Fade(Get<CanvasGroup>(), 1.f, fadeInSpeed).SetEase(Ease::Linear).SetUnscaled();
}

void GameOverCanvasScript::RestartLevel() {
    CloseSelf();
    RestartWorldLevelScript::RestartLevel();
}

void GameOverCanvasScript::onExitToMainMenu() {
    CloseSelf();
    RestartWorldLevelScript::onExitToMainMenu();
}

}  // namespace game
