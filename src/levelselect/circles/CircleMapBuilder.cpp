/*
 * Builds the circular map in one pass while the component is created. Each chapter gets a circle
 * and a background, then each level gets a door filed into its chapter's circle. The circles are
 * spaced out only after the last door is in, because the spacing can depend on the number of
 * items. The finished circles then go into the chapter selection.
 */
#include "levelselect/circles/CircleMapBuilder.h"

#include "core/config/ConfigTools.h"
#include "engine/scene/Fields.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/map/DoorLayout.h"
#include "levelselect/map/LevelSelectInitializer.h"

namespace game {

REGISTER_COMPONENT(CircleMapBuilder);

void CircleMapBuilder::Describe(Fields<CircleMapBuilder>& fields) {
    fields.Add("_doors", &CircleMapBuilder::_doors);
}

void CircleMapBuilder::OnCreate() {
    LevelSelectInitializer& map = *LevelSelectInitializer::Instance();
    const ConfigTools::LevelListData& catalogue = ConfigTools::GetLevelList();
    std::vector<Ref<CircularLevelSelect>> chapters;
    for (int chapter = 0; chapter < catalogue.GetChapterCount(false); ++chapter) {
        chapters.emplace_back(map.CreateChapterCircle(chapter));
        map.CreateChapterBackground(chapter, chapters.back()->GetTransform()->Position2D());
    }
    for (const ConfigTools::LevelData& level : catalogue) {
        // Templates repeat: with 3 of them, chapter 4 takes 4 % 3 = 1. The `max` avoids a
        // remainder by zero, so an empty list makes `at` throw instead.
        const Template& source = _doors.at(level._chapterIndex % std::max<size_t>(_doors.size(), 1));
        const LevelSelectDoorway* door = DoorLayout::CreateDoor(source, level, level._levelIndex + 1);
        chapters.at(level._chapterIndex)->ClockItems.emplace_back(door->GetObject());
    }
    for (CircularLevelSelect* circle : chapters) circle->RepositionItems();
    LevelSelectInitializer::PopulateClickLevelSelect(chapters, map.InitChapterCircleSelection(chapters));
}

}  // namespace game
