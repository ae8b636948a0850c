/*
 * Numbers the doors once, on creation, in the order in which the child search returns them.
 */
#include "levelselect/walking/ChapterDoors.h"

#include "core/config/ConfigTools.h"
#include "core/constants/Constants.h"
#include "engine/scene/Fields.h"
#include "levelselect/doors/LevelSelectDoorway.h"

namespace game {

REGISTER_COMPONENT(ChapterDoors);

void ChapterDoors::Describe(Fields<ChapterDoors>& fields) {
    fields.Add("_chapter", &ChapterDoors::_chapter);
}

void ChapterDoors::OnCreate() {
    int index = _chapter * Constants::LEVELS_PER_STAGE;
    for (LevelSelectDoorway* door : GetObject()->GetAllInChildren<LevelSelectDoorway>()) {
        // The level list counts from 0 and StageId from 1, so the level is read before the
        // increment: index 20 belongs to stage 21.
        door->PlayStoryLevel = ConfigTools::GetLevelList().GetLevels(false).at(index)._playStoryBefore;
        door->StageId = ++index;
    }
}

}  // namespace game
