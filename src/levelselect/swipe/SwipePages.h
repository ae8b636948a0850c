/// The swipe pages that list the themes and a theme's stages, and the controller of a menu made of them.
#pragma once

#include "levelselect/map/LevelSelectionBase.h"

namespace engine {
class Image;
}

namespace game {

class SwipeThemeCanvasScript : public Component {
public:
    static void Describe(Fields<SwipeThemeCanvasScript>& fields);

    void InitThemeButtons();

private:
    void OnStart() override { InitThemeButtons(); }

    std::vector<Ref<Object>> themeButtons;  ///< In theme order.
};

class SwipeStageCanvasScript : public Component {
public:
    static void Describe(Fields<SwipeStageCanvasScript>& fields);

    /// Themes count from 1.
    void StartCanvas(int themeNo);
    void InitStageButtons(int firstStageNum);

private:
    std::vector<Ref<Object>> stageButtons;  ///< In stage order.
    Ref<Image> themeIconImage;
    int themeNum = 0;
};

/// Marks a stage's canvas.
class StageCanvasScript : public Component {};

/// Opens the theme page in place of a map, and again whenever the last page has been closed.
class SwipeLevelSelect : public LevelSelectionBase {
public:
    void Begin(int levelToFocus) override;
    void MoveToWorldId(int /*worldId*/) override {}

private:
    void OnUpdate() override;

    bool _hasBegun = false;
};

}  // namespace game
