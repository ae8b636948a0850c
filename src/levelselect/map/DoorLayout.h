/// Makes the doors of the chapter pages, and places and links them: a honeycomb of 3, 2, 3 and 2, and a secret below.
#pragma once

#include <vector>

#include "core/config/LevelListData.h"
#include "engine/scene/Template.h"

namespace game {

class LevelSelectDoorway;
class MenuLevelSelectHorizontal;

/// Lives only while the map is being built.
class DoorLayout {
public:
    struct Templates {
        Template door, secretDoor, secretLine;
    };

    DoorLayout(Templates templates, MenuLevelSelectHorizontal& scroller)
        : _templates(std::move(templates)), _scroller(scroller) {}

    /// A door to a level of the catalogue, not yet on any page.
    static LevelSelectDoorway* CreateDoor(const Template& source, const ConfigTools::LevelData& level, int stageId);

    /// In chapter order.
    void AddPage(Vec2 snapPoint, Object* label);
    void Build(bool includeSecretChapter);

private:
    struct Page {
        Vec2 snapPoint;
        Object* label;
        Object* group;
        LevelSelectDoorway* openSecret = nullptr;
    };

    void AddLevelDoor(const ConfigTools::LevelData& level, int index);
    void PutOnPage(LevelSelectDoorway& door, int chapter, float endPercent) const;
    static void CentreDoors(const Page& page);

    LevelSelectDoorway* AddSecretDoor(int secret, int chapter, float doorWidthsAcross) const;
    void AddChapterSecret(int chapter);
    void AddLastSecret(LevelSelectDoorway& beside);
    void AddSecretLine(int chapter, const LevelSelectDoorway& to) const;

    /// Null when that level has no door.
    LevelSelectDoorway* Door(int index) const;
    void LinkNeighbours(int index) const;
    void LinkToSecrets(int index) const;

    Templates _templates;
    MenuLevelSelectHorizontal& _scroller;
    std::vector<Page> _pages;
    std::vector<LevelSelectDoorway*> _doors;
    LevelSelectDoorway* _previousSecret = nullptr;
    LevelSelectDoorway* _openLastSecret = nullptr;
};

}  // namespace game
