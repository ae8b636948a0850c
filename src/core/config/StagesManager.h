/// The list of stages, which outlives the menu scene that builds it. It also decides what that scene shows first.
#pragma once

#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/config/SingleLevelData.h"

namespace game {

class StagesManager : public Singleton<StagesManager> {
public:
    enum class STAGE { STAGE1 = 1, STAGE2, STAGE3 };

    struct SingleStageData {
        static void Describe(Fields<SingleStageData>& fields);

        int stageNum = 0;
        int twoStarPts = 0;
        int threeStarPts = 0;
        std::vector<SingleLevelData> levelSequence;
    };

    static void Describe(Fields<StagesManager>& fields);

    /// Makes this the one stage list. Called once its fields have been filled.
    void Initialize();

    /// The index of the first stage that starts with that level, or -1.
    int GetLevelIndexFromName(std::string_view levelName) const;

    void OnStart() override;

    std::vector<SingleStageData> masterStageList;  ///< Stage n is at index n - 1.
    bool enableAllLevels = false;

private:
    void DropUnbuiltStages();
    void UnlockStartingStages() const;
    static void ShowTitleScreen();
    static void ShowLevelSelection();

    bool _isTransitioningLevel = false;
};

}  // namespace game
