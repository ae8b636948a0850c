/*
 * Lists the fields of a level entry for Fields, pairing each name with its member; the names are
 * spelled exactly as the members are.
 */
#include "core/config/SingleLevelData.h"

#include "engine/scene/Fields.h"

namespace game {

void SingleLevelData::Describe(Fields<SingleLevelData>& fields) {
    fields.Add("_levelName", &SingleLevelData::_levelName)
        .Add("_minimumStartingBlanc", &SingleLevelData::_minimumStartingBlanc)
        .Add("_endLevelBonusBlanc", &SingleLevelData::_endLevelBonusBlanc)
        .Add("_transitionType", &SingleLevelData::_transitionType)
        .Add("_isStartLevel", &SingleLevelData::_isStartLevel);
}

}  // namespace game
