/*
 * Builds the level map in code when the scene loads: first the stage list, then the chapter pages
 * if wanted, then the story strip. For the pages it makes one scroller, and hands that same
 * scroller to the backdrop, the door layout, the labels, the border and the decorations, so it has
 * to exist before any of them. Each chapter becomes a circle whose camera point serves both as a
 * snap position and as the anchor of its doors and label. The functions for circles of doors can
 * also be called from outside, for scenes that are not laid out as pages.
 */
#include "levelselect/map/LevelSelectInitializer.h"

#include "core/config/ConfigTools.h"
#include "core/config/StagesManager.h"
#include "core/prefs/SaveManager.h"
#include "core/strings/InitTMP.h"
#include "core/strings/StringManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "levelselect/decorations/ChapterProgress.h"
#include "levelselect/decorations/ChapterSelectAttachable.h"
#include "levelselect/decorations/LevelSelectBorder.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/map/ClickLevelSelect.h"
#include "levelselect/map/DoorLayout.h"
#include "levelselect/map/MapNames.h"
#include "levelselect/scrolling/FadeInOnScroll.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "levelselect/stories/StoryMenu.h"
#include "visuals/backdrops/MultiGradientChanger.h"
#include "visuals/ornaments/MaterialDrivers.h"

namespace game {
namespace {

constexpr float kCameraInset = 3.f;  ///< How far inside the top of a circle its camera point lies.
// Added to the y of the page's camera point, not to that of the circle's centre.
constexpr float kLabelHeight = 15.3f;
constexpr float kBehindDoors = 1.f;

// Wraps one level as a stage of its own. Name aside, all stages come out alike: they start with
// 100 blanc and ask 100 points for two stars and 300 for three.
StagesManager::SingleStageData StageOf(const ConfigTools::LevelData& level) {
    const SingleLevelData only{._levelName = level._levelName,
                               ._minimumStartingBlanc = 100,
                               ._endLevelBonusBlanc = 80,
                               ._transitionType = TransitionType::PanUp,
                               ._isStartLevel = true};
    return {.stageNum = 1, .twoStarPts = 100, .threeStarPts = 300, .levelSequence = {only}};
}

// Makes a circle with its camera point as a child, so the point follows when the circle moves.
// With a radius of 20 the point lies 17 above the centre.
CircularLevelSelect* CreateCircle(std::string name, std::string snapName, Vec3 centre, float radius) {
    Object* object = Object::Create(std::move(name));
    object->GetTransform()->SetPosition(centre);
    auto* circle = object->Add<CircularLevelSelect>();
    circle->Centre = object->GetTransform();
    circle->Distance = radius;
    circle->CameraPoint = Object::Create(std::move(snapName), object)->GetTransform();
    circle->CameraPoint->SetLocalPosition(Vec2(0.f, radius - kCameraInset));
    return circle;
}

}  // namespace

REGISTER_COMPONENT(LevelSelectInitializer);

void LevelSelectInitializer::Describe(Fields<LevelSelectInitializer>& fields) {
    using Self = LevelSelectInitializer;
    fields.Add("_unlockAllLevels", &Self::_unlockAllLevels)
        .Add("_showSecretWorld", &Self::_showSecretWorld)
        .Add("_buildPages", &Self::_buildPages)
        .Add("_circleSelectionBasePosition", &Self::_circleSelectionBasePosition)
        .Add("_circleSeparation", &Self::_circleSeparation)
        .Add("_widescreenCircleSeparation", &Self::_widescreenCircleSeparation)
        .Add("_circleCameraDistance", &Self::_circleCameraDistance)
        .Add("_worldCircleSelectPosition", &Self::_worldCircleSelectPosition)
        .Add("_worldCircleCameraDistance", &Self::_worldCircleCameraDistance)
        .Add("_chapterOverrideMaterial", &Self::_chapterOverrideMaterial)
        .Add("_storySelectPosition", &Self::_storySelectPosition)
        .Add("_storySeparatorDistance", &Self::_storySeparatorDistance)
        .Add("_door", &Self::_door)
        .Add("_secretDoor", &Self::_secretDoor)
        .Add("_worldDoor", &Self::_worldDoor)
        .Add("_progressRing", &Self::_progressRing)
        .Add("_chapterLabel", &Self::_chapterLabel)
        .Add("_secretLine", &Self::_secretLine)
        .Add("_chapterBackgrounds", &Self::_chapterBackgrounds)
        .Add("_storyStrip", &Self::_storyStrip)
        .Add("_gradientBackdrop", &Self::_gradientBackdrop)
        .Add("_borderCanvas", &Self::_borderCanvas);
}

void LevelSelectInitializer::OnCreate() {
    // A second initializer in the scene stops here, so stages, pages and story strip are built
    // once.
    if (!ClaimInstance()) return;
    // Comes before the pages because unlocking all levels changes the current stage in
    // SaveManager, and the pages are built from saved progress.
    InitStagesManager();
    if (_buildPages) InitCircleSelection();
    Log::SetConsoleEnabled(false);
    InitStorySelector();
}

// Keeps the stages in catalogue order, so the level at index 4 becomes the fifth stage. The list
// and the unlock flag are filled in before Initialize runs.
StagesManager* LevelSelectInitializer::CreateStagesManager(bool unlockAllLevels) {
    auto* stages = Object::Create("SingleLevelStagesManager")->Add<StagesManager>();
    stages->enableAllLevels = unlockAllLevels;
    for (const ConfigTools::LevelData& level : ConfigTools::GetLevelList())
        stages->masterStageList.push_back(StageOf(level));
    // Moves the current stage to the last one: with 30 levels it becomes 30. This replaces the
    // value SaveManager held before.
    if (unlockAllLevels) SaveManager::SetCurrentStage(static_cast<int>(stages->masterStageList.size()));
    stages->Initialize();
    return stages;
}

// Needs at least one chapter, since the scroll bounds are taken from the first and last snap
// positions. The scroller is created first and everything after it is linked to it.
void LevelSelectInitializer::InitCircleSelection() {
    _chapterSwipeScroll = Object::Create(Constants::CHAPTER_SWIPER)->Add<MenuLevelSelectHorizontal>();
    _chapterSwipeScroll->FreeScrollEnabled = false;
    Instantiate(_gradientBackdrop)->Get<MultiGradientChanger>()->Scroller = _chapterSwipeScroll;

    DoorLayout doors({.door = _door, .secretDoor = _secretDoor ? _secretDoor : _door, .secretLine = _secretLine},
                     *_chapterSwipeScroll);
    std::vector<Ref<Transform>> snaps;
    // Chapters are added in rising order, so the index of a snap position, of a page and of a
    // chapter is the same number. Labels and decorations rely on that when they name their chapter
    // to the scroller.
    for (int chapter = 0; chapter < ConfigTools::GetLevelList().GetChapterCount(_showSecretWorld); ++chapter) {
        const CircularLevelSelect* page = CreateChapterCircle(chapter);
        const Vec2 snapPoint = page->CameraPoint->Position2D();
        snaps.push_back(page->CameraPoint);
        doors.AddPage(snapPoint, CreateLabel(chapter, snapPoint));
        CreateChapterBackground(chapter, page->GetTransform()->Position2D());
    }
    // Waits until all pages are in, because doors are placed on pages and linked to doors that may
    // be on another page.
    doors.Build(_showSecretWorld);

    // Both bounds must be read before the snap positions are moved into the scroller, which leaves
    // the local list without them. An empty list makes the call to at() throw.
    _chapterSwipeScroll->LeftXBound = snaps.at(0)->Position().x;
    _chapterSwipeScroll->RightXBound = snaps.back()->Position().x;
    _chapterSwipeScroll->SetCameraSnapPositions(std::move(snaps));
    SpawnLevelBackground();
    // Comes last because it searches the world for decorations: those on the progress rings made
    // above must already exist and know their chapter.
    AttachLevelSelectAttachables();
}

// Takes a chapter counted from 0 but names its objects from 1. With the base at x 0 and a
// separation of 30, chapter 2 is centred at x 60 and named as world 3. Only the base position must
// be set; the separation depends on the screen's shape.
CircularLevelSelect* LevelSelectInitializer::CreateChapterCircle(int chapter) {
    const int world = chapter + 1;
    const Vec3 separation = GeneralTools::IsWidescreen() ? _widescreenCircleSeparation : _circleSeparation;
    const Vec3 centre = _circleSelectionBasePosition->Position() + separation * static_cast<float>(chapter);
    CircularLevelSelect* circle =
        CreateCircle(MapNames::Circle(world), fmt::format("WorldSnap{}", world), centre, _circleCameraDistance);
    CreateProgressRing(world, *circle);
    return circle;
}

// Fits a ring to the circle and fills it from saved stars. Clipper, text and decoration are each
// optional in the template, and a missing one is passed over.
void LevelSelectInitializer::CreateProgressRing(int world, CircularLevelSelect& circle) {
    Object* ring = Instantiate(_progressRing, {.position = WithZ(circle.GetTransform()->Position2D(), kBehindDoors)});
    if (auto* clipper = ring->GetInChildren<RadialClipper>())
        clipper->SetClipAreas(SaveManager::GetStarsInWorld(world));
    // Hands the ring to the circle's rotation list, so the circle keeps a reference to an object
    // that is not its child here.
    circle.AddToRotationChangeList(ring);
    if (auto* text = ring->GetInChildren<StageProgressText>()) {
        // The number has to be set before the text is refreshed. The ring is renamed only in this
        // branch, so one without progress text can't be found by its map name.
        text->WorldNumber = world;
        ring->SetName(MapNames::Progress(world));
        text->RefreshText();
    }
    // Decorations count chapters from 0, unlike the text and the star lookup, hence the step back
    // by one.
    if (auto* attachable = ring->Get<ChapterSelectAttachable>()) attachable->ChapterId = world - 1;
}

// The template must have an InitTMP with a Text beside it and a FadeInOnScroll on its root, as
// none of them is checked for null.
Object* LevelSelectInitializer::CreateLabel(int chapter, Vec2 snapPoint) {
    Object* label = Instantiate(_chapterLabel, {.position = WithZ(snapPoint + Vec2(0.f, kLabelHeight))});
    label->SetName(MapNames::Label(chapter + 1));
    auto* localiser = label->GetInChildren<InitTMP>();
    // This is a string key, not the words shown: chapter 2 gets "Chapter3". With no StringManager
    // the lookup is skipped and the label's text is left alone.
    localiser->text = fmt::format("Chapter{}", chapter + 1);
    localiser->SetAutoSize(false);
    if (const StringManager* strings = StringManager::Instance()) {
        localiser->Get<Text>()->SetText(strings->GetString(localiser->text));
    }
    // Needs the scroller, so labels can't be made before it. The chapter is passed counted from 0,
    // to match the snap positions.
    label->Get<FadeInOnScroll>()->Link(_chapterSwipeScroll, chapter, 1.f);
    return label;
}

void LevelSelectInitializer::CreateChapterBackground(int chapter, Vec2 centre) {
    // Also keeps the remainder below from dividing by zero. With 3 backgrounds, chapter 4 takes
    // index 1, the same as chapter 1.
    if (_chapterBackgrounds.empty()) return;
    const Template& background = _chapterBackgrounds[chapter % _chapterBackgrounds.size()];
    Instantiate(background, {.position = WithZ(centre, kBehindDoors)})->SetName(MapNames::Background(chapter + 1));
}

// Uses the scroller, so it must run after the pages have been set up. The border starts fully
// transparent.
void LevelSelectInitializer::SpawnLevelBackground() {
    Object* border = Instantiate(_borderCanvas);
    border->Get<Canvas>()->SetCamera(Camera::Main());
    _border = border->Get<LevelSelectBorder>();
    _border->ParentCanvasGroup()->SetAlpha(0.f);
    _border->Scroller = _chapterSwipeScroll;
}

// Reaches only the decorations that exist at the time of the call; one created later has to be
// attached separately.
void LevelSelectInitializer::AttachLevelSelectAttachables() {
    for (ChapterSelectAttachable* decoration : World::FindAll<ChapterSelectAttachable>())
        decoration->Attach(_chapterSwipeScroll);
}

void LevelSelectInitializer::InitStorySelector() {
    if (!_storyStrip) return;
    auto* strip = Instantiate(_storyStrip, {.position = _storySelectPosition->Position()})->Get<StoryMenu>();
    strip->StorySelectPosition = _storySelectPosition;
    strip->StorySeparatorDistance = _storySeparatorDistance;
}

// Door order follows the order of the list, and the entries must not be null because each is
// dereferenced. The doors get their places only when all are in, in a single call at the end.
CircularLevelSelect* LevelSelectInitializer::InitChapterCircleSelection(
    const std::vector<Ref<CircularLevelSelect>>& chapters) {
    CircularLevelSelect* worlds = CreateCircle("CircleSelectionWorld", "WorldCameraSnap",
                                               _worldCircleSelectPosition->Position(), _worldCircleCameraDistance);
    for (int chapter = 0; chapter < std::ssize(chapters); ++chapter) {
        worlds->ClockItems.emplace_back(CreateWorldDoor(chapter, *chapters[chapter], worlds->CameraPoint));
    }
    worlds->RepositionItems();
    return worlds;
}

// Makes a door that switches to a chapter's circle instead of opening a level. The target is the
// circle's object, while the snap transform is the camera point of the circle the door itself
// belongs to.
Object* LevelSelectInitializer::CreateWorldDoor(int chapter, const CircularLevelSelect& target, Transform* snap) {
    Object* object = Instantiate(_worldDoor ? _worldDoor : _door);
    object->SetName(fmt::format("Chapter{}Door", chapter + 1));
    auto* door = object->Get<LevelSelectDoorway>();
    door->SetDoorText(ConfigTools::GetLevelList().GetChapterName(chapter));
    door->MainActionType = LevelSelectDoorway::ActionType::SwitchWorld;
    door->TargetWorldCentre = target.GetObject();
    // Worlds count from 1 here, though the chapter's name was looked up from 0.
    door->SwitchWorldId = chapter + 1;
    door->LinkedSnapTransform = snap;
    for (const char* name : {"LevelBase/Leaf_BL", "LevelBase/Leaf_BR", "LevelBase/Leaf_TR"}) {
        Object* leaf = object->FindChild(name);
        // A door template may lack some of these leaves, or all of them, as the plain level door
        // might when it stands in.
        if (!leaf) continue;
        leaf->Get<SpriteRenderer>()->SetSharedMaterial(_chapterOverrideMaterial);
        auto* ripple = leaf->Add<AnimateMaterialSetting>();
        ripple->Setting = "_TimeOffset";
        ripple->Speed = 0.2f;
    }
    return object;
}

// Does nothing in a scene without a ClickLevelSelect. With null worlds the controller's world
// circle is cleared, but its starting camera position keeps its old value.
void LevelSelectInitializer::PopulateClickLevelSelect(std::vector<Ref<CircularLevelSelect>> chapters,
                                                      CircularLevelSelect* worlds) {
    auto* controller = World::Find<ClickLevelSelect>();
    if (!controller) return;
    controller->WorldCameraCircleSelects = std::move(chapters);
    controller->WorldCircleSwipe = worlds;
    if (worlds) controller->StartingCameraPosition = worlds->CameraPoint;
}

}  // namespace game
