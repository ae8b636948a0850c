/*
 * Names the theme fields for Fields and finds the theme that opens at a given stage.
 */
#include "core/config/ThemesManager.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(ThemesManager);

void ThemesManager::SingleThemeData::Describe(Fields<SingleThemeData>& fields) {
    fields.Add("themeName", &SingleThemeData::themeName)
        .Add("themeNum", &SingleThemeData::themeNum)
        .Add("startingStageNum", &SingleThemeData::startingStageNum)
        .Add("themeIcon", &SingleThemeData::themeIcon);
}

void ThemesManager::Describe(Fields<ThemesManager>& fields) {
    fields.Add("masterThemeList", &ThemesManager::masterThemeList);
}

int ThemesManager::isStartingStage(int stageNum) const {
    const auto theme = std::ranges::find(masterThemeList, stageNum, &SingleThemeData::startingStageNum);
    // One is added so that 0 can mean none. With themes starting at stages 1, 11 and 21, stage 11
    // gives 2 and stage 12 gives 0.
    return theme == masterThemeList.end() ? 0 : static_cast<int>(theme - masterThemeList.begin()) + 1;
}

}  // namespace game
