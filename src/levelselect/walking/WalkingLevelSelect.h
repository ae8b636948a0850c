/// Runs the map whose worlds stand in a column, and on which a bee can be drawn a path to a door.
#pragma once

#include "levelselect/OnePerScene.h"
#include "levelselect/map/LevelSelectionBase.h"

namespace game {

class BeeScript;
class DodaPathFollower;

class WalkingLevelSelect : public OnePerScene<WalkingLevelSelect, LevelSelectionBase> {
public:
    static void Describe(Fields<WalkingLevelSelect>& fields);

    /// Opens on the world of the stage played last, whatever the argument.
    void Begin(int levelToFocus) override;
    void MoveToWorldId(int id) override;
    void SetBeeToStartOfWorld();
    /// Shuts the way on from each world whose last stage has not been passed.
    void UpdateLevelDoorway();

    void BeeDrawBegin(BeeScript* bee, bool isFirst);
    void BeeDrawResetPath(BeeScript* bee, bool isFirst);
    /// A path given up, by the pen's cancel or by growing too long, is never released: the map is handed back here.
    void BeeDrawEnd(BeeScript* bee, bool isColouringLevel);
    /// Hands the path to the door that it ends on, or drops it.
    void BeeReleased(BeeScript* bee);

    const std::vector<WorldData>& WorldDatas() const { return _worldData; }
    BeeScript* SelectingBee() const { return _selectingBee; }
    bool IsTransitioningWorld() const { return _isTransitioningWorld; }

    int CurrentWorldIndex = 0;
    Ref<LevelSelectDoorway> SelectedDoorway;  ///< The door that the path being drawn ends on.

private:
    void OnCreate() override { ClaimInstance(); }
    void OnUpdate() override;

    Ref<BeeScript> _selectingBee;
    Ref<DodaPathFollower> _movingBee;  ///< Only for show.
    bool _isTransitioningWorld = false;
};

}  // namespace game
