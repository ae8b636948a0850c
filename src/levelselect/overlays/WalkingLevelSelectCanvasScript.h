/// The map's own screen, whichever controller runs it: the way to the menu and to the story strip.
#pragma once

#include "levelselect/OnePerScene.h"
#include "ui/canvas/CanvasBase.h"

namespace game {

class StoryMenu;

class WalkingLevelSelectCanvasScript : public OnePerScene<WalkingLevelSelectCanvasScript, CanvasBase> {
public:
    static void Describe(Fields<WalkingLevelSelectCanvasScript>& fields);

    void OpenSettings();
    void OpenExitMenu();
    /// Stops the map from taking input, until a menu gives it back.
    void DisableLevelSelectController();

    /// `immediate` skips the fades.
    void EnterStorySelection(bool immediate, int storyIndex);
    void EnterStorySelectionSimple(bool immediate) { EnterStorySelection(immediate, 0); }
    StoryMenu* GetStoryMenu();
    void SetStoryButtonVisibility(bool visible);

    /// A disabled canvas stays open, unseen.
    void EnableCanvas(bool enabled);
    bool IsCanvasEnabled() const;
    /// The map, or the story strip, stands still and waits for the player.
    bool IsMapTakingInput() const;
    bool IsOtherInputAllowed() const override { return !_transitioningToStory; }

    bool SelectedStageTransitioning = false;  ///< A door is leading into its level.
    Event<> OnEnterStorySelect, OnExitStorySelect;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnUpdate() override { HandlePauseButton(); }

    void HandlePauseButton();
    bool IsShowingStories();
    void SetStoryButtonInteractable(bool interactable);
    /// Switches whatever scrolls this scene's map.
    static void EnableMap(bool enabled);
    void ShowStoryStrip(int storyIndex);
    void LeaveStoryStrip();

    Ref<Object> _storyButton;
    Ref<StoryMenu> _storyMenu;
    bool _transitioningToStory = false;
};

}  // namespace game
