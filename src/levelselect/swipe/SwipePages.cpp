/*
 * Fills the theme and stage pages and keeps a menu built from them on screen. The theme page sets
 * up its buttons when it starts, while the stage page waits for `StartCanvas` to tell it the
 * theme. Saved progress decides which buttons are active. `SwipeLevelSelect` watches for a swipe
 * page and opens the theme page when there is none.
 */
#include "levelselect/swipe/SwipePages.h"

#include "core/config/ThemesManager.h"
#include "core/prefs/SaveManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/swipe/SwipeButtons.h"
#include "levelselect/swipe/SwipeCanvasScript.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr int kAlwaysOpenThemes = 2;

// Themes count from 1 and the list from 0, so theme 3 is element 2.
const ThemesManager::SingleThemeData& Theme(int number) {
    return ThemesManager::Instance()->masterThemeList.at(number - 1);
}

}  // namespace

REGISTER_COMPONENT(SwipeThemeCanvasScript);
REGISTER_COMPONENT(SwipeStageCanvasScript);
REGISTER_COMPONENT(StageCanvasScript);
REGISTER_COMPONENT(SwipeLevelSelect, LevelSelectionBase);

void SwipeThemeCanvasScript::Describe(Fields<SwipeThemeCanvasScript>& fields) {
    fields.Add("themeButtons", &SwipeThemeCanvasScript::themeButtons);
}

void SwipeThemeCanvasScript::InitThemeButtons() {
    for (int i = 0; i < std::ssize(themeButtons); ++i) {
        auto* button = themeButtons[i]->Get<ThemeButtonScript>();
        // The first two themes are open without a look at the save. The third needs the current
        // stage to have reached the starting stage of theme 3. The flag is set before
        // `InitButton`, which reads it.
        button->IsActivated = i < kAlwaysOpenThemes || SaveManager::GetCurrentStage() >= Theme(i + 1).startingStageNum;
        button->InitButton();
    }
}

void SwipeStageCanvasScript::Describe(Fields<SwipeStageCanvasScript>& fields) {
    fields.Add("stageButtons", &SwipeStageCanvasScript::stageButtons)
        .Add("themeIconImage", &SwipeStageCanvasScript::themeIconImage);
}

void SwipeStageCanvasScript::StartCanvas(int themeNo) {
    // Must be set before the buttons are filled, because each is handed this number.
    themeNum = themeNo;
    InitStageButtons(Theme(themeNo).startingStageNum);
    themeIconImage->SetSprite(Theme(themeNo).themeIcon);
}

void SwipeStageCanvasScript::InitStageButtons(int firstStageNum) {
    for (int i = 0; i < std::ssize(stageButtons); ++i) {
        auto* button = stageButtons[i]->Get<StageButtonScript>();
        // By its place on the page, so every open theme offers at least its first stage.
        button->IsActivated = i < SaveManager::GetCurrentStage();
        // On a page whose first stage is 11, the third button stands for stage 13.
        button->InitButton(firstStageNum + i, themeNum);
    }
}

// The level to focus has no use here, as there is no map to scroll. Until this has run, `OnUpdate`
// opens nothing.
void SwipeLevelSelect::Begin(int /*levelToFocus*/) {
    _hasBegun = true;
    MenuCamera::JumpTo(GetTransform());
    ScreenFade::Instance()->FadeFromLastColour(0.8f);
}

void SwipeLevelSelect::OnUpdate() {
    // Any page in the world holds this back, so it acts at the start and after the last page has
    // closed.
    if (!_hasBegun || World::Find<SwipeCanvasScript>()) return;
    // The pages cover the map's own screen, which the last of them opens as it closes.
    UIDisplayScript::Instance()->CloseLevelSelectCanvas();
    UIDisplayScript::Instance()->Open(CanvasPrefabString::SWIPETHEMECANVAS);
}

}  // namespace game
