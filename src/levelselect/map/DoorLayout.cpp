/*
 * Builds the doors of the map page by page and joins them for keyboard movement. The pages have to
 * be added first, in chapter order, because Build looks them up by chapter index. Build then works
 * in passes: doors for the levels, centring, secret doors for full chapters, and links last, since
 * a link can point to any door or open secret made earlier. A secret that is still shut is never
 * recorded on its page, so the links pass it by.
 */
#include "levelselect/map/DoorLayout.h"

#include <array>

#include "core/config/ConfigTools.h"
#include "core/constants/SortingLayers.h"
#include "core/prefs/SaveManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/map/MapNames.h"
#include "levelselect/scrolling/FadeInOnScroll.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"

namespace game {
namespace {

using Constants::LEVELS_PER_STAGE;
using enum BeeScript::Direction;

constexpr int kLastChapter = Constants::CHAPTER_COUNT - 1;
constexpr int kSecretChapter = Constants::CHAPTER_COUNT;
// Each chapter has a secret with the chapter's own index, from 0 to CHAPTER_COUNT - 1. This is the
// one after those, and it stands on the last chapter's page.
constexpr int kLastSecret = Constants::CHAPTER_COUNT;

/// A row of three and the row of two below it, in door widths from the middle.
constexpr std::array kColumns{-0.75f, 0.f, 0.75f, -0.375f, 0.375f};
constexpr int kPatternSize = kColumns.size();
constexpr float kRowPitch = 0.75f;  ///< Door heights.
constexpr float kHalfColumn = 0.375f;

// World units above a page's snap point.
constexpr float kTopRow = 11.5f;
constexpr float kCentreOfDoors = 3.2f;
constexpr float kSecretRow = -11.f;

constexpr float kLineGap = 0.1f;  ///< Of its length, left free at each door.

// Needs the secret chapter to be in the level list. The result is the caller's own copy, which
// AddLastSecret shortens.
std::vector<ConfigTools::LevelData> SecretLevels() {
    return ConfigTools::GetLevelList().GetChapterLevels(kSecretChapter).value();
}

// Joins one way only; the way back needs its own call. A null target is skipped, so callers can
// ask for neighbours beyond the ends of the map.
void Link(LevelSelectDoorway& from, BeeScript::Direction direction, LevelSelectDoorway* to) {
    if (to) from.AddAdjacentItem(direction, to);
}

void Open(LevelSelectDoorway& door, int secret) {
    door.LevelOverrideTitle = ConfigTools::GetLevelList().GetSecretLevelDisplayName(secret);
    door.IsSelectable = true;
}

// The title becomes a count such as 7/10, with a smaller slash, in place of the level's name.
void Shut(LevelSelectDoorway& door, int earned, int needed) {
    door.LevelOverrideTitle = fmt::format("<size=50>{}</size><size=20>/</size><size=50>{}</size>", earned, needed);
    if (Text* number = door.LevelNumber()) number->Style.align.y = 1.f;
    door.Disable();
}

}  // namespace

LevelSelectDoorway* DoorLayout::CreateDoor(const Template& source, const ConfigTools::LevelData& level, int stageId) {
    Object* object = Instantiate(source);
    object->SetName(MapNames::Door(stageId, level._isSecret));
    auto* door = object->Get<LevelSelectDoorway>();
    door->MainActionType = LevelSelectDoorway::ActionType::ShowStage;
    door->StageId = stageId;
    door->PlayStoryLevel = level._playStoryBefore;
    door->ManualLevelNumber = level._manualLevelNumber;
    // Only secret doors get an override. LinkNeighbours later tells ordinary doors from secret
    // ones by its being empty.
    if (level._isSecret) door->LevelOverride = level.BareName();
    return door;
}

void DoorLayout::AddPage(Vec2 snapPoint, Object* label) {
    // The number is taken before the page is stored, so the first group is Chapter1.
    Object* group = Object::Create(fmt::format("Chapter{}", _pages.size() + 1));
    group->GetTransform()->SetPosition(snapPoint);
    _pages.push_back({snapPoint, label, group});
}

void DoorLayout::Build(bool includeSecretChapter) {
    int index = 0;
    // The index also moves on past levels that get no door, so a door's stage number and its slot
    // in the pattern come from its level's place in the list.
    for (const ConfigTools::LevelData& level : ConfigTools::GetLevelList().GetLevels(includeSecretChapter)) {
        if (level._isSecret || level._levelIndex < SaveManager::GetCurrentStage()) AddLevelDoor(level, index);
        ++index;
    }
    for (int chapter = 0; chapter < std::ssize(_pages); ++chapter) {
        CentreDoors(_pages[chapter]);
        // The group holds a child for each door made, so a chapter gets its secret only once all
        // its levels have doors.
        if (_pages[chapter].group->ChildCount() >= LEVELS_PER_STAGE) AddChapterSecret(chapter);
    }
    // Runs after all the secrets are placed, because the doors at a chapter's edges link to the
    // open ones.
    for (int i = 0; i < std::ssize(_doors); ++i) LinkNeighbours(i);
    // Whatever the screen's shape: the keyboard has to have somewhere to start from.
    _scroller.SetCurrentSelectable(Door(0));
}

void DoorLayout::AddLevelDoor(const ConfigTools::LevelData& level, int index) {
    LevelSelectDoorway* door = CreateDoor(level._isSecret ? _templates.secretDoor : _templates.door, level, index + 1);
    const Page& page = _pages.at(level._chapterIndex);
    door->GetObject()->SetParent(page.group, Keep::LocalPlace);
    door->IsSelectable = true;

    // Five doors fill two rows, three above and two below. Place 8 falls in the second set of
    // five: column 3, row 2 * 1 + 1 = 3, so it sits 0.375 door widths left of the middle and 2.25
    // door heights under the top row.
    const int place = index % LEVELS_PER_STAGE, column = place % kPatternSize;
    const int row = 2 * (place / kPatternSize) + (column >= 3 ? 1 : 0);
    const Vec2 size = door->BaseSprite()->Bounds().Size();
    door->GetTransform()->SetPosition(
        page.snapPoint + Vec2(kColumns[column] * size.x, kTopRow - kRowPitch * size.y * static_cast<float>(row)));
    // The later a door is, the later it arrives as the page comes in.
    PutOnPage(*door, level._chapterIndex, Lerp(0.5f, 1.f, static_cast<float>(place) / LEVELS_PER_STAGE));
    _doors.push_back(door);
}

void DoorLayout::PutOnPage(LevelSelectDoorway& door, int chapter, float endPercent) const {
    door.LinkedMenu = &_scroller;
    door.MenuPageId = chapter;
    door.Get<FadeInOnScroll>()->Link(&_scroller, chapter, endPercent);
}

void DoorLayout::CentreDoors(const Page& page) {
    const std::vector<Object*> doors = page.group->Children();
    // A page without doors has its label moved to the snap point instead.
    if (doors.empty()) return page.label->GetTransform()->SetPosition(page.snapPoint);

    // Subtracts the average place of the doors, so that they lie evenly around the group's origin,
    // and then lifts the group. Two doors at heights 11 and 9 average 10 and move to 1 and -1,
    // which puts them 4.2 and 2.2 above the snap point. The average depends on how many doors are
    // open, so a half-finished chapter is centred too.
    Vec2 centre(0.f);
    for (const Object* door : doors)
        centre += Vec2(door->GetTransform()->LocalPosition()) / static_cast<float>(doors.size());
    for (const Object* door : doors) door->GetTransform()->Translate(-centre);
    page.group->GetTransform()->SetPosition(page.snapPoint + Vec2(0.f, kCentreOfDoors));
}

LevelSelectDoorway* DoorLayout::AddSecretDoor(int secret, int chapter, float doorWidthsAcross) const {
    // The index picks the level from the secret list, and the stage number is one more. The door
    // is not put into the page's group, so its row does not depend on the number of doors above.
    LevelSelectDoorway* door = CreateDoor(_templates.secretDoor, SecretLevels().at(secret), secret + 1);
    const float across = doorWidthsAcross * door->BaseSprite()->Bounds().Size().x;
    door->GetTransform()->SetPosition(_pages[chapter].snapPoint + Vec2(across, kSecretRow));
    // Ordinary doors end below 1, so the secret is the last to arrive.
    PutOnPage(*door, chapter, 1.f);
    return door;
}

void DoorLayout::AddChapterSecret(int chapter) {
    // The last chapter's secret moves to the left to leave room for the final one beside it.
    LevelSelectDoorway* door = AddSecretDoor(chapter, chapter, chapter == kLastChapter ? -kHalfColumn : 0.f);
    const int stars = SaveManager::GetStarsByWorld(chapter + 1);
    if (SaveManager::HasUnlockedSecretLevelOfWorld(chapter + 1) || stars == LEVELS_PER_STAGE) {
        Open(*door, chapter);
        // The index of the next chapter's first door; one less is this chapter's last. With 10
        // levels to a chapter, the first secret leads back to door 9 and on to door 10. Where no
        // such door exists yet, the link is left out.
        const int nextChapter = (chapter + 1) * LEVELS_PER_STAGE;
        for (const auto back : {UP, LEFT}) Link(*door, back, Door(nextChapter - 1));
        for (const auto on : {RIGHT, DOWN}) Link(*door, on, Door(nextChapter));
        _pages[chapter].openSecret = door;
    } else {
        Shut(*door, stars, LEVELS_PER_STAGE);
    }
    if (chapter == kLastChapter) AddLastSecret(*door);
    if (chapter > 0) AddSecretLine(chapter, *door);
    // Replaced only after the line is drawn, since AddSecretLine starts from the previous
    // chapter's secret.
    _previousSecret = door;
}

void DoorLayout::AddLastSecret(LevelSelectDoorway& beside) {
    LevelSelectDoorway* door = AddSecretDoor(kLastSecret, kLastChapter, kHalfColumn);
    std::vector<ConfigTools::LevelData> others = SecretLevels();
    // Drops the final secret itself, which must be last in the list. What remains has to be played
    // before it opens.
    others.pop_back();
    const auto played =
        std::ranges::count_if(others, [](const auto& level) { return SaveManager::HasLevelPlayed(level.BareName()); });
    if (played < std::ssize(others)) return Shut(*door, static_cast<int>(played), static_cast<int>(others.size()));

    Open(*door, kLastSecret);
    const int lastLevel = Constants::CHAPTER_COUNT * LEVELS_PER_STAGE - 1;
    // The two secrets of the last page lead to each other, and up to the chapter's last two doors,
    // the left one to the last but one.
    Link(*door, LEFT, &beside);
    Link(*door, UP, Door(lastLevel));
    Link(beside, RIGHT, door);
    Link(beside, UP, Door(lastLevel - 1));
    _openLastSecret = door;
}

void DoorLayout::AddSecretLine(int chapter, const LevelSelectDoorway& to) const {
    Object* object = Instantiate(_templates.secretLine);
    object->SetName(fmt::format("SecretLine{}to{}", chapter, chapter + 1));
    auto* line = object->Get<LineRenderer>();
    if (!line || !_previousSecret) return;
    Vec2 start = _previousSecret->GetTransform()->Position2D(), end = to.GetTransform()->Position2D();
    // Only x is shortened, as secrets sit at the same height above their snap points. With x at 0
    // and 10, the start moves to 1, and the end, measured from that new start, to 9.1.
    start.x = Lerp(start.x, end.x, kLineGap);
    end.x = Lerp(end.x, start.x, kLineGap);
    line->Positions = {start, end};
    line->SetWidth(0.25f);
    line->SetSortingLayer(SortingLayers::FOREGROUND);
    line->SetSortingOrder(10);
}

// Null for an index outside the doors made so far, which Link then ignores.
LevelSelectDoorway* DoorLayout::Door(int index) const {
    return index >= 0 && index < std::ssize(_doors) ? _doors[index] : nullptr;
}

void DoorLayout::LinkNeighbours(int index) const {
    LevelSelectDoorway& door = *_doors[index];
    // True for the first two doors of a row of three. Door 1 goes down to 4, and 4 goes up to 1.
    // Door 2 has nothing to its lower right, so it also goes down to 4, while 3 and 4 go down to 5
    // and 6 in the next set.
    const bool leansRight = index % kPatternSize < 2;
    Link(door, DOWN, Door(index + (leansRight ? 3 : 2)));
    Link(door, UP, Door(index - (leansRight ? 2 : 3)));
    Link(door, RIGHT, Door(index + 1));
    Link(door, LEFT, Door(index - 1));
    if (door.LevelOverride.empty()) LinkToSecrets(index);
}

void DoorLayout::LinkToSecrets(int index) const {
    LevelSelectDoorway& door = *_doors[index];
    const int chapter = index / LEVELS_PER_STAGE, place = index % LEVELS_PER_STAGE;
    LevelSelectDoorway* secret = _pages[chapter].openSecret;
    if (place == 0 && chapter > 0) {
        // The way back from a chapter's first door, matching the links that lead on from the
        // secret before it.
        for (const auto back : {LEFT, UP}) Link(door, back, _pages[chapter - 1].openSecret);
    } else if (place == LEVELS_PER_STAGE - 2) {
        Link(door, DOWN, secret);
    } else if (place == LEVELS_PER_STAGE - 1 && secret) {
        Link(door, RIGHT, secret);
        // In the last chapter the final secret lies under the last door once it is open, and the
        // chapter's own secret is then reached by going right.
        Link(door, DOWN, chapter == kLastChapter && _openLastSecret ? _openLastSecret : secret);
    }
}

}  // namespace game
