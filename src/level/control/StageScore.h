/// What a won stage is worth: its score, and the stars that the score earns.
#pragma once

namespace game {

/// The scores that two and three stars take.
struct StarPoints {
    int two = 300;
    int three = 500;

    /// Of a stage of the stage list, counted from 1. The defaults for a stage that is in no list.
    static StarPoints OfStage(int stageNum);
};

struct StageScore {
    float score = 0.f;
    int stars = 0;

    /// Up to three stars, for the points left over.
    static StageScore FromPoints(float points, StarPoints needed);
    /// One star at most, for any crystal. A level that holds none gives the star for finishing.
    static StageScore FromCrystals(int collected, bool levelHasCrystal, StarPoints needed);
};

}  // namespace game
