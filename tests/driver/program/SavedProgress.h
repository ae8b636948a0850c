/// Lets a script start in the middle of the game, from the progress that playing up to there would have saved.
#pragma once

#include <string>
#include <vector>

namespace driver {

struct SavedProgress {
    void Store() const;

    int won = 0;                           ///< Levels, in catalogue order: the secret ones follow the fortieth.
    std::vector<std::string> starless;     ///< Those of them that were won without their star.
    std::vector<std::string> preferences;  ///< Whole numbers to store besides, each as KEY=VALUE.
};

}  // namespace driver
