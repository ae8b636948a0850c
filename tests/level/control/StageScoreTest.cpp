/*
 * Checks how points or collected crystals become a score and stars, measured against thresholds of
 * 100 and 300.
 */
#include "level/control/StageScore.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

constexpr StarPoints kNeeded{100, 300};

TEST(StageScoreTest, PointsEarnAStarAtEachThreshold) {
    // The first star needs more than 0 points, and a threshold belongs to the higher star: 99
    // earns one, 100 earns two.
    for (const auto& [points, stars] : {std::pair{0.f, 0}, {1.f, 1}, {99.f, 1}, {100.f, 2}, {299.f, 2}, {300.f, 3}}) {
        EXPECT_EQ(StageScore::FromPoints(points, kNeeded).stars, stars) << points;
    }
}

TEST(StageScoreTest, CrystalsEarnOneStarAtMost) {
    const struct {
        int collected;
        bool levelHasCrystal;
        float score;
        // Four crystals score 300, worth three stars as points but one here. A level without
        // crystals gives 50 and a star for nothing collected.
        int stars;
    } cases[] = {{0, true, 0, 0}, {1, true, 50, 1}, {2, true, 100, 1}, {4, true, 300, 1}, {0, false, 50, 1}};
    for (const auto& expected : cases) {
        const StageScore result = StageScore::FromCrystals(expected.collected, expected.levelHasCrystal, kNeeded);
        EXPECT_EQ(result.score, expected.score);
        EXPECT_EQ(result.stars, expected.stars);
    }
}

}  // namespace
