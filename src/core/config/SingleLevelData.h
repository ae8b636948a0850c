/// One level of a stage's sequence. The stage list holds these, and the level sequence plays them.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// How the camera gets from one level of a stage to the next.
enum class TransitionType { PanUp };

struct SingleLevelData {
    static void Describe(Fields<SingleLevelData>& fields);

    std::string _levelName;         ///< The level's file; ".json" may be present.
    int _minimumStartingBlanc = 0;  ///< The least number of points that the level starts with.
    int _endLevelBonusBlanc = 0;
    TransitionType _transitionType = TransitionType::PanUp;  ///< Into this level.
    bool _isStartLevel = false;                              ///< Where a new sequence starts.
};

}  // namespace game
