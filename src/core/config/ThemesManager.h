/// The themes of the swipe pages, each a run of stages.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/render/Sprite.h"

namespace game {

class ThemesManager : public Singleton<ThemesManager> {
public:
    struct SingleThemeData {
        static void Describe(Fields<SingleThemeData>& fields);

        std::string themeName;
        int themeNum = 0;
        int startingStageNum = 0;
        SpritePtr themeIcon;
    };

    static void Describe(Fields<ThemesManager>& fields);

    /// The position, from 1, of the first theme that starts with that stage; 0 when none does.
    int isStartingStage(int stageNum) const;

    std::vector<SingleThemeData> masterThemeList;  ///< Theme n is at index n - 1.
    bool isTransitioning = false;                  ///< A page is sliding, and its buttons ignore presses.
};

}  // namespace game
