/// A door on the map. It shows how far its level has been played, and leads into it, or to a world or a story.
#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "engine/ui/Handlers.h"
#include "levelselect/scrolling/MenuSelectable.h"

namespace engine {
class Text;
}

namespace game {

class CircularLevelSelect;
class MenuLevelSelectHorizontal;

/// Its looks are in LevelSelectDoorway.cpp, and what a press does in DoorwayPress.cpp.
class LevelSelectDoorway : public MenuSelectable, public PointerHandler {
public:
    enum class ActionType { ShowStage, SwitchWorld, OpenStory };

    static constexpr char _crystalStar[] = "Textures/Env/Crystals/SmallCrystal_Yellow";

    /// The started doors of normal levels, by stage.
    static inline std::map<int, Ref<LevelSelectDoorway>> LevelNumberToDoorwayMapping;
    /// Null when the stage has no door.
    static LevelSelectDoorway* OfStage(int stageId);

    static void Describe(Fields<LevelSelectDoorway>& fields);

    ActionType MainActionType = ActionType::ShowStage;
    bool IsEnabled = true;  ///< A disabled door ignores presses.
    bool IsCurrentlySelected = false;
    Ref<MenuLevelSelectHorizontal> LinkedMenu;  ///< The scroller of its page, if it is on one.

    // For ShowStage.
    int StageId = 0;                 ///< From 1.
    std::string LevelOverride;       ///< A secret level's name, without ".json".
    std::string LevelOverrideTitle;  ///< Shown in place of the numeral.
    int ManualLevelNumber = -1;      ///< The stage that a secret level plays as.
    std::string PlayStoryLevel;      ///< Plays before the level, the first time.

    // For SwitchWorld.
    int SwitchWorldId = 0;  ///< From 1.
    Ref<Object> TargetWorldCentre;
    Ref<Transform> LinkedSnapTransform;  ///< Where "back" leads from that world.

    SpriteRenderer* BaseSprite() const { return _portalBase; }
    Text* LevelNumber() const { return _levelNumberMesh; }
    int CompareTo(const LevelSelectDoorway& other) const { return StageId - other.StageId; }

    // Progress.

    /// A secret level counts as locked until it has earned a star.
    bool IsLevelLocked() const;
    bool IsLevelPlayed() const;
    /// -1 for a door that leads to no level.
    int GetStars() const;
    void Disable() { IsEnabled = false; }

    // Looks.

    /// Chooses the look from the saved progress, at once. Returns the level's stars.
    int SetStars(float transitTime = 0.f);
    void SetLevelNumber();
    void SetLockedStatus();
    /// Fills a world's door with colour, a tenth for each star.
    void SetLeafRecolourStatus();
    void SetDoorText(const std::string& text);
    void SetToClickableSprite();
    void SetToUnclickableSprite();
    void ShowLockedIndicator();
    void DisableLevelLeaf();
    void ClearStarStatus();
    void PlayLeafTransition();
    void EmphasiseLevelButton();
    void ShowcaseLevel();
    void Fade(float alpha, float duration, float delay);
    Object* CreateStar() const;

    // The focus and the pointer.

    void OnSelected() override { _hasFocus = true; }
    void OnDeselected() override { _hasFocus = false; }
    void ActivateSelect() override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    static void DeselectAll();

    // Pressing.

    void OnPressed();
    void ManualPress() { OnPressed(); }
    void ShowStage();
    void SwitchWorld();
    void OpenStory();
    /// Hands the stage to the loading scene.
    void FadeToSelectedStageCanvas();
    void SetPlayStoryIfAvailable() const;

    /// The walking menu's bee has been drawn a path to this door, and sets off.
    void BeeReleased(BeeScript* bee);
    void ReachedEnd(BeeScript* bee);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override { LevelNumberToDoorwayMapping.clear(); }

    enum class SequenceEnd { First, Last };
    /// Empty when the stage list has no such stage.
    std::string LevelName(SequenceEnd end = SequenceEnd::Last) const;
    bool IsStageUnreached() const;
    void SetEffects(bool grey, bool shine);
    void SetGlow(const char* trigger);
    void StopFadingWithScroll();

    bool IsTap(const PointerEvent& event) const;
    bool IsMenuBusy() const;
    /// Gives the map back to the player after a press that led nowhere.
    void Refuse();
    void FadeRestOfMap();
    void ArriveAtWorld(CircularLevelSelect& circle, float viewSize);
    void ZoomInOnWorld(CircularLevelSelect& circle, float viewSize, Object* progress);
    void ShowWorldOverlays(const CircularLevelSelect& circle, Object* progress);

    Ref<SpriteRenderer> _portalBase;
    SpritePtr _lockedSprite, _unlockedIncompleteSprite, _completeNoStarSprite, _starButtonSprite;
    Ref<SpriteRenderer> _selectedEmphasis;
    Ref<SpriteRenderer> _leaf1, _leaf2, _leaf3;
    Ref<Animator> _glowAnimator;
    Ref<Object> _newMark;        ///< Shown while the door is open and its level unplayed.
    Ref<Object> _padlock;        ///< Shown while the door is disabled.
    int _requiredCrystals = -1;  ///< From 0 up, the door keeps its template's look.
    bool _showProgressCanvas = true;
    std::string _storyLevelName;
    std::string _storyLevelRequired;  ///< The level that must be complete for a story's door to show.

    Ref<Text> _levelNumberMesh;
    Ref<Animator> _animator;
    SpritePtr _starSprite;
    Vec2 _colliderOffset{0.f};
    int _starsInLevel = 0;
    bool _hasFocus = false;
};

}  // namespace game
