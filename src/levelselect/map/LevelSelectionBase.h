/// Base of the controller that runs the map. The menu scene holds exactly one.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class LevelSelectDoorway;

class LevelSelectionBase : public Component {
public:
    struct WorldData {
        static void Describe(Fields<WorldData>& fields);

        Ref<Transform> _cameraPosition;
        Ref<Transform> _selectorPosition;  ///< Where the walking menu's bees stand.
        Ref<LevelSelectDoorway> _nextWorldDoorway;
        int _lastStageIndex = 0;
    };

    static void Describe(Fields<LevelSelectionBase>& fields);

    /// Opens the map on a level, counted from 0; with -1, on the newest.
    virtual void Begin(int levelToFocus) = 0;
    /// Visits the door of each level that has been unlocked since the last time.
    virtual void ShowcaseUnlockedLevels();
    virtual void MoveToWorldId(int worldId) = 0;

    /// Hands the worlds' camera positions to the vertical scroller, if there is one.
    void PopulateScrollControllerSnap();
    /// The index of the world that holds the stage being played.
    int GetStartingWorld() const;

    bool IsShowcasingNewLevels = false;  ///< Stays set once a showcase has started.

protected:
    std::vector<WorldData> _worldData;
};

}  // namespace game
