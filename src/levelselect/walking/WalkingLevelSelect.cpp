/*
 * Sets up the map and then reacts to the bee's drawing events. Begin readies the bee through
 * MenuPlay, subscribes to its events and moves to the starting world. While a path is drawn the
 * scroller is switched off, and FingerHelper keeps SelectedDoorway up to date. On release the path
 * goes to that door, or is dropped and scrolling returns. CurrentWorldIndex is shared with
 * SnapPositionChanger, which changes it when the scroller stops elsewhere.
 */
#include "levelselect/walking/WalkingLevelSelect.h"

#include "core/prefs/SaveManager.h"
#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/overlays/ProgressCanvasScript.h"
#include "levelselect/overlays/WidescreenMainMenuPromptCanvas.h"
#include "levelselect/scrolling/MenuLevelSelectController.h"
#include "levelselect/walking/DodaPathFollower.h"
#include "levelselect/walking/MenuPlay.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

/// Topped up every frame, so that the menu's bee never runs out.
constexpr float kMenuBlanc = 499.f;

}  // namespace

REGISTER_COMPONENT(WalkingLevelSelect, LevelSelectionBase);

void WalkingLevelSelect::Describe(Fields<WalkingLevelSelect>& fields) {
    fields.Add("_selectingBee", &WalkingLevelSelect::_selectingBee)
        .Add("_movingBee", &WalkingLevelSelect::_movingBee)
        .Add("_isTransitioningWorld", &WalkingLevelSelect::_isTransitioningWorld);
}

void WalkingLevelSelect::OnUpdate() {
    if (GameControl* control = GameControl::Instance()) control->blanc = kMenuBlanc;
}

void WalkingLevelSelect::Begin(int /*levelToFocus*/) {
    Log::Info("[WLS] Begin");
    PopulateScrollControllerSnap();
    if (_movingBee) _movingBee->GetObject()->SetActive(false);
    MenuPlay::Begin(*_selectingBee);
    // The subscriptions follow MenuPlay::Begin, which switches the bee on and enables drawing.
    _selectingBee->OnDrawReleased.Subscribe(this, &WalkingLevelSelect::BeeReleased);
    _selectingBee->OnDrawBegin.Subscribe(this, &WalkingLevelSelect::BeeDrawBegin);
    _selectingBee->OnDrawResetPath.Subscribe(this, &WalkingLevelSelect::BeeDrawResetPath);
    _selectingBee->OnDrawEnd.Subscribe(this, &WalkingLevelSelect::BeeDrawEnd);

    ScreenFade::Instance()->FadeToClear({}, 0.8f, /*fadeSound=*/true);
    if (auto counter = ProgressCanvasScript::Instance()) counter->FadeInProgress();
    UpdateLevelDoorway();
    UIDisplayScript::Instance()->OpenLevelSelectCanvas();
    if (auto prompts = WidescreenMainMenuPromptCanvas::Instance()) prompts->Show();
    // Before a showcase too, which would otherwise fly in from the title screen.
    MoveToWorldId(GetStartingWorld());
    if (SaveManager::GetNewlyUnlockedLevels()) ShowcaseUnlockedLevels();
}

void WalkingLevelSelect::MoveToWorldId(int id) {
    if (_worldData.empty()) return;
    // Out-of-range worlds go to the nearest end: with four worlds, -1 becomes 0 and 9 becomes 3.
    // The empty list has to be ruled out first, as clamp needs a lower bound that is not above the
    // upper one.
    id = std::clamp(id, 0, static_cast<int>(_worldData.size()) - 1);
    MenuCamera::JumpTo(_worldData[id]._cameraPosition);
    // The scroller is told the same world as the camera, so that the two agree.
    if (auto scroller = MenuLevelSelectController::Instance()) scroller->CurrentSnapPosition = id;
    const Vec2 start = _worldData[id]._selectorPosition->Position2D();

    Log::Info("MoveToWorldId Pre Moving bee");
    if (_movingBee) {
        _movingBee->GetTransform()->SetPosition(start);
        _movingBee->ResetTrail();
    }
    Log::Info("MoveToWorldId Pre Selecting bee");
    _selectingBee->GetTransform()->SetPosition(start);
    _selectingBee->ClearTrail();
    // The trail is cleared at once and reset again half a second after the jump.
    TweenUtilities::RunAfterDelay(
        _selectingBee, [bee = _selectingBee] { bee->ResetTrail(); }, 0.5f);
    CurrentWorldIndex = id;
    if (auto counter = ProgressCanvasScript::Instance()) counter->ShowStarsOfWorld(id + 1);
    Log::Info("MoveToWorldId End");
}

// Path, movement and destination are dropped before the bee is put back, so that no old route
// carries on from the new place.
void WalkingLevelSelect::SetBeeToStartOfWorld() {
    if (!_selectingBee) return;
    _selectingBee->ResetPath();
    _selectingBee->IsMoving = false;
    _selectingBee->ForceResetDestination();
    _selectingBee->EnableLineRender();
    _selectingBee->GetTransform()->SetPosition(_worldData.at(CurrentWorldIndex)._selectorPosition->Position2D());
}

void WalkingLevelSelect::UpdateLevelDoorway() {
    for (const WorldData& world : _worldData) {
        // A world whose last stage is 12 stays shut while the current stage is 12 and is left open
        // at 13. Doorways are only disabled here, not enabled again.
        if (world._nextWorldDoorway && world._lastStageIndex >= SaveManager::GetCurrentStage())
            world._nextWorldDoorway->Disable();
    }
}

void WalkingLevelSelect::BeeDrawBegin(BeeScript*, bool isFirst) {
    // Scrolling is off while a path is drawn, so that one drag doesn't do both.
    if (isFirst) MenuLevelSelectController::Enable(false);
}

// Undoes BeeDrawBegin. Clearing IsDrawing also stops FingerHelper from selecting doors. Without a
// scroller nothing is changed.
void WalkingLevelSelect::BeeDrawResetPath(BeeScript* bee, bool isFirst) {
    if (!isFirst || !MenuLevelSelectController::Instance()) return;
    MenuLevelSelectController::Enable(true);
    bee->IsDrawing = false;
}

void WalkingLevelSelect::BeeDrawEnd(BeeScript* bee, bool /*isColouringLevel*/) {
    // A path that reached a door ends too, but keeps its points while the door leads on.
    if (bee->TouchPositions().empty()) BeeDrawResetPath(bee, true);
}

void WalkingLevelSelect::BeeReleased(BeeScript* bee) {
    // The selection is emptied as it is taken, so the next path cannot inherit this door.
    LevelSelectDoorway* door = std::exchange(SelectedDoorway, nullptr);
    // An enabled door takes over the path, and scrolling is not switched back on here.
    if (door && door->IsEnabled) return door->BeeReleased(bee);
    _selectingBee->ResetPath();
    // True is passed so that scrolling returns whichever path was dropped.
    BeeDrawResetPath(_selectingBee, true);
}

}  // namespace game
