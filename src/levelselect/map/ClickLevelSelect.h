/// Runs the map on which the player pages between chapters and presses doors.
#pragma once

#include <array>

#include "core/constants/Constants.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "levelselect/OnePerScene.h"
#include "levelselect/map/LevelSelectionBase.h"

namespace game {

class CircularLevelSelect;
class ExplodingCrystalScript;
class MenuLevelSelectHorizontal;

/// With `WorldCircleSwipe` set, each chapter is a circle of doors in place of a page. What serves only that layout is
/// in ClickLevelSelectCircles.cpp, and does nothing where a circle is missing or empty.
class ClickLevelSelect : public OnePerScene<ClickLevelSelect, LevelSelectionBase> {
public:
    static void Describe(Fields<ClickLevelSelect>& fields);

    /// Of the scene's controller, if it has one.
    static void SetEnteringLevelMenu(bool entering);
    static MenuLevelSelectHorizontal* CurrentChapterMenu();

    void Begin(int levelToFocus) override;
    void MoveToWorldId(int /*worldId*/) override {}
    int GetStartingWorld() const { return 0; }
    /// Counted from 0 over the normal levels.
    void JumpToLevel(int levelIndex);

    /// Shows the chapter just finished, and then moves on to the next. It plays once for each chapter.
    void TransitionFromChapter(int chapterNumber);
    void DoHorizontalChapterTransition(int chapterNumber, int worldIndex);

    // The circle layout. Worlds count from 1, and their indexes from 0.

    void DoCircleChapterTransition(int chapterNumber, int worldIndex);
    /// Puts a crystal over the world's progress ring, unless it has exploded before.
    void InitCrystalExplodeAnimation(int world);
    /// Explodes that crystal into the world's doors. False when there is none.
    bool MakeCrystalExplodeAnimation(int world);
    /// Zooms out of the level just won onto its door, turns to the next, and within a chapter enters it.
    void ShowcaseUnlockedLevels() override;
    void ReturnToWorldSelect();

    // Doors ignore presses while either of these holds.
    bool IsEnteringLevelMenu = false;
    bool IsTransitioningChapter = false;

    Ref<MenuLevelSelectHorizontal> ChapterMenu;
    Ref<Transform> StartingCameraPosition;
    std::vector<Ref<CircularLevelSelect>> WorldCameraCircleSelects;  ///< Each chapter's circle of doors.
    Ref<CircularLevelSelect> WorldCircleSwipe;                       ///< The circle with a door to each chapter.

private:
    void OnCreate() override { ClaimInstance(); }
    void OnUpdate() override;

    void FitCamera();
    void TakeChapterMenu();
    void FocusFirst(int levelToFocus);
    void IntroduceLabel(int world, Vec2 from);
    void IntroduceDoor(int worldIndex, Vec2 from);
    static void EnableLevelSelectCanvas(bool enabled);

    /// Null when it is missing or has no items.
    CircularLevelSelect* CircleOf(int worldIndex) const;
    void JumpToCircleItem(int worldIndex, int item);
    void CrossWorldCircle(int worldIndex);
    void RevealItems(CircularLevelSelect& circle, Vec3 scale);
    Sequence ZoomOutOfScreenshot(LevelSelectDoorway& door, CircularLevelSelect& circle, int nextItem);

    Template _explodingCrystalPrefab;
    std::array<Ref<ExplodingCrystalScript>, Constants::CHAPTER_COUNT> _explodingCrystals;
    IVec2 _fittedScreen{0};  ///< Zero until the map begins.
};

}  // namespace game
