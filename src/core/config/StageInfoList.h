/// Each stage's name picture and star thresholds, for the stage pages.
#pragma once

#include <vector>

#include "core/config/StagesManager.h"
#include "engine/render/Sprite.h"

namespace game {

struct StageInfo {
    static void Describe(Fields<StageInfo>& fields);

    StagesManager::STAGE stage = StagesManager::STAGE::STAGE1;
    SpritePtr stageNameSprite;
    int twoStarPts = 0;
    int threeStarPts = 0;
};

/// Stages count from 1; one outside the list throws.
struct StageInfoList {
    static void Describe(Fields<StageInfoList>& fields);

    const StageInfo& GetStageInfoByStage(int stage) const { return stageInfoList.at(stage - 1); }
    SpritePtr GetStageNameSpriteByStage(int stage) const { return GetStageInfoByStage(stage).stageNameSprite; }
    int GetNoOfStages() const { return static_cast<int>(stageInfoList.size()); }

    std::vector<StageInfo> stageInfoList;
};

}  // namespace game
