/*
 * Turns leftover points or collected crystals into a score and its stars, measured against the
 * marks of the stage.
 */
#include "level/control/StageScore.h"

#include "core/config/StagesManager.h"

namespace game {

StarPoints StarPoints::OfStage(int stageNum) {
    const auto stages = StagesManager::Instance();
    if (!stages || stageNum < 1 || stageNum > std::ssize(stages->masterStageList)) return {};
    // The stage number counts from 1 and the list from 0.
    const StagesManager::SingleStageData& stage = stages->masterStageList[stageNum - 1];
    return {stage.twoStarPts, stage.threeStarPts};
}

StageScore StageScore::FromPoints(float points, StarPoints needed) {
    return {points, points >= needed.three ? 3 : points >= needed.two ? 2 : points > 0.f ? 1 : 0};
}

// With a two-star mark of 300, one crystal gives 150 points and one star. Two give 300, which
// would earn two stars but is capped at one.
StageScore StageScore::FromCrystals(int collected, bool levelHasCrystal, StarPoints needed) {
    float points = 0.f;
    if (collected == 1 || !levelHasCrystal) {
        points = needed.two / 2.f;
    } else if (collected > 1) {
        points = static_cast<float>(collected == 2 ? needed.two : needed.three);
    }
    return {points, std::min(FromPoints(points, needed).stars, 1)};
}

}  // namespace game
