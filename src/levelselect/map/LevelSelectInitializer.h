/// Builds the map, its stage list and its story strip from the catalogue and the saved progress, as the scene loads.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "levelselect/OnePerScene.h"

namespace game {

class CircularLevelSelect;
class LevelSelectBorder;
class MenuLevelSelectHorizontal;
class StagesManager;

class LevelSelectInitializer : public OnePerScene<LevelSelectInitializer> {
public:
    static void Describe(Fields<LevelSelectInitializer>& fields);

    /// One stage for each normal level.
    static StagesManager* CreateStagesManager(bool unlockAllLevels);
    void InitStagesManager() const { CreateStagesManager(_unlockAllLevels); }
    /// The chapter pages, with their doors and their scroller.
    void InitCircleSelection();
    void InitStorySelector();
    void SpawnLevelBackground();
    void AttachLevelSelectAttachables();

    // For a scene that lays its chapters out as circles of doors.

    /// A chapter's circle, still empty, with its progress ring and its camera point.
    CircularLevelSelect* CreateChapterCircle(int chapter);
    void CreateChapterBackground(int chapter, Vec2 centre);
    /// Builds the circle that has a door to each of these, and returns it.
    CircularLevelSelect* InitChapterCircleSelection(const std::vector<Ref<CircularLevelSelect>>& chapters);
    static void PopulateClickLevelSelect(std::vector<Ref<CircularLevelSelect>> chapters, CircularLevelSelect* worlds);

private:
    void OnCreate() override;
    void CreateProgressRing(int world, CircularLevelSelect& circle);
    Object* CreateLabel(int chapter, Vec2 snapPoint);
    Object* CreateWorldDoor(int chapter, const CircularLevelSelect& target, Transform* snap);

    bool _unlockAllLevels = false;
    bool _showSecretWorld = false;  ///< Gives the secret chapter a page of its own.
    bool _buildPages = true;        ///< False where the scene has doors of its own.

    Ref<Transform> _circleSelectionBasePosition;
    Vec3 _circleSeparation{0.f}, _widescreenCircleSeparation{0.f};  ///< From one chapter to the next.
    float _circleCameraDistance = 0.f;                              ///< The radius of a chapter's circle.
    Ref<Transform> _worldCircleSelectPosition;
    float _worldCircleCameraDistance = 0.f;
    MaterialPtr _chapterOverrideMaterial;  ///< For the leaves of a chapter's door.
    Ref<Transform> _storySelectPosition;
    float _storySeparatorDistance = 0.f;

    Template _door, _secretDoor, _worldDoor;  ///< The last two fall back on the first.
    Template _progressRing, _chapterLabel, _secretLine;
    std::vector<Template> _chapterBackgrounds;  ///< They repeat when there are more chapters.
    Template _storyStrip, _gradientBackdrop, _borderCanvas;

    Ref<MenuLevelSelectHorizontal> _chapterSwipeScroll;
    Ref<LevelSelectBorder> _border;
};

}  // namespace game
