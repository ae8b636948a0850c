/*
 * Plays the colouring as a chain: ChangeColor reveals one canvas and starts MoveOn, which waits
 * and then calls ChangeColor for the next. The next step comes from colouringState rather than
 * from the argument, so a full run has to begin with ChangeColor(0) while the state is BGCOLOUR.
 * Drawing, once disabled by Reveal, stays so between steps as far as this class is concerned.
 */
#include "level/staging/LevelManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "story/tutorials/ILevelIntro.h"
#include "ui/blocks/SpriteInFrontOfImageScript.h"
#include "visuals/scenery/ColourMaskScript.h"

namespace game {
namespace {

/// Seconds. Each step starts a little before the last has finished.
constexpr float kStepInterval = ColourMaskScript::maxAnimateDuration - 0.5f;

}  // namespace

REGISTER_COMPONENT(LevelManager, LevelSerializable);

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Add("state", &LevelManager::state)
        .Add("colouringState", &LevelManager::colouringState)
        .Add("tobeColor", &LevelManager::tobeColor)
        .Add("levelBonus", &LevelManager::levelBonus)
        .Add("callbackCnt", &LevelManager::callbackCnt)
        .Action("ChangeColor", &LevelManager::ChangeColor)
        .Action("NextState", &LevelManager::NextState)
        .Action("InitLevel", &LevelManager::InitLevel);
}

void LevelManager::OnCreate() {
    levelIntro = Get<ILevelIntro>();
    if (!GameControl::IsIgnoredLevel()) GetObject()->SetActive(false);
}

void LevelManager::ChangeColor(int colourState) {
    if (colourState < tobeColor->ChildCount()) {
        Reveal(*tobeColor->Child(colourState));
    } else {
        Log::Info("Error! There should be three canvases.");
    }
    // The chain goes on even when a canvas is missing, so its end is still reached.
    StartRoutine(MoveOn());
}

void LevelManager::Reveal(Object& canvas) {
    const auto lifted = canvas.GetAllInChildren<SpriteInFrontOfImageScript>();
    sprites.assign(lifted.begin(), lifted.end());
    for (SpriteInFrontOfImageScript* sprite : lifted) sprite->PutSpriteInFrontOfImage();

    const auto masks = canvas.GetAllInChildren<ColourMaskScript>();
    if (!masks.empty()) GameControl::Instance()->DisableDrawing();
    for (ColourMaskScript* mask : masks) mask->AnimateMasks();
}

Routine LevelManager::MoveOn() {
    co_await Seconds(kStepInterval);
    // From BGCOLOUR (0) the calls are ChangeColor(1) and ChangeColor(2); in FG (2) the chain ends.
    if (colouringState != ColouringState::FG) {
        const int next = static_cast<int>(colouringState) + 1;
        colouringState = static_cast<ColouringState>(next);
        ChangeColor(next);
        co_return;
    }
    // Back to the first stage, so that another run can start.
    colouringState = ColouringState::BGCOLOUR;
    for (SpriteInFrontOfImageScript* sprite : sprites) {
        if (sprite) sprite->AllowDynamicUpdate();
    }
    // With an intro on the object, drawing is not switched back on here.
    if (!levelIntro) GameControl::Instance()->EnableDrawing();
}

}  // namespace game
