/*
 * Lists the fields of one stage entry and of the list that holds them, each under the same name as
 * its member.
 */
#include "core/config/StageInfoList.h"

#include "engine/scene/Fields.h"

namespace game {

void StageInfo::Describe(Fields<StageInfo>& fields) {
    fields.Add("stage", &StageInfo::stage)
        .Add("stageNameSprite", &StageInfo::stageNameSprite)
        .Add("twoStarPts", &StageInfo::twoStarPts)
        .Add("threeStarPts", &StageInfo::threeStarPts);
}

void StageInfoList::Describe(Fields<StageInfoList>& fields) {
    fields.Add("stageInfoList", &StageInfoList::stageInfoList);
}

}  // namespace game
