/*
 * Opens the map and decides what the player sees first on it. Begin sets up the overlays, the
 * camera and the chapter menu in that order, and then FocusFirst picks one of three starts: a
 * story, a jump to a level, or the move out of a finished chapter. ChapterMenu is null where the
 * scene has no swiper, and the jump and the transition then turn to the circle layout. While a
 * transition runs, IsTransitioningChapter and the menu's own IsEnabled keep the player's input
 * out, and the delayed finish step gives it back.
 */
#include "levelselect/map/ClickLevelSelect.h"

#include "core/prefs/SaveManager.h"
#include "core/tools/ColourTools.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/window/Screen.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "levelselect/decorations/ChapterIsland.h"
#include "levelselect/decorations/LevelSelectBorder.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/map/MapNames.h"
#include "levelselect/overlays/LevelSelectStageIndicatorCanvas.h"
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"
#include "levelselect/overlays/WidescreenMainMenuPromptCanvas.h"
#include "levelselect/scrolling/FadeInOnScroll.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

using Constants::CHAPTER_COUNT;
using Constants::LEVELS_PER_STAGE;

// A chapter transition, in seconds from the turn of the page.
constexpr float kIntroductionDelay = 1.5f;
// Counted from the start of DoHorizontalChapterTransition. It has to outlast the slowest arrival,
// the label, which waits 1.5 seconds and slides for 2, so it rests at 3.5. A longer slide needs a
// larger value here.
constexpr float kTransitionTime = 4.f;

void ShowChapterNumber(int world) {
    if (auto indicator = LevelSelectStageIndicatorCanvas::Instance()) indicator->SetChapter(world);
}

/// Takes an object off its page's scrolling, and moves it from `from` to where it rests.
void SlideHome(FadeInOnScroll& fader, Vec2 from, float duration) {
    // Off while the slide runs, or scrolling and the tween would both write the position. It comes
    // back on only when the object is home.
    fader.SetEnabled(false);
    fader.GetTransform()->SetPosition(from);
    Tweens::Move(fader.GetTransform(), fader.OriginalPosition(), duration)
        .SetDelay(kIntroductionDelay)
        .OnComplete([&fader] { fader.SetEnabled(true); });
}

}  // namespace

REGISTER_COMPONENT(ClickLevelSelect, LevelSelectionBase);

void ClickLevelSelect::Describe(Fields<ClickLevelSelect>& fields) {
    fields.Add("_startingCameraPosition", &ClickLevelSelect::StartingCameraPosition)
        .Add("_worldCameraCircleSelects", &ClickLevelSelect::WorldCameraCircleSelects)
        .Add("_worldCircleSwipe", &ClickLevelSelect::WorldCircleSwipe)
        .Add("_explodingCrystalPrefab", &ClickLevelSelect::_explodingCrystalPrefab);
}

void ClickLevelSelect::SetEnteringLevelMenu(bool entering) {
    if (Instance()) Instance()->IsEnteringLevelMenu = entering;
}

MenuLevelSelectHorizontal* ClickLevelSelect::CurrentChapterMenu() {
    return Instance() ? Instance()->ChapterMenu.Get() : nullptr;
}

void ClickLevelSelect::Begin(int levelToFocus) {
    Log::Info("[CLS] Begin");
    PopulateScrollControllerSnap();
    const auto display = UIDisplayScript::Instance();
    display->ClosePlayingCanvas();
    // Opened before TakeChapterMenu, which gives this canvas its number of pages and skips that
    // when there is no instance.
    display->Open<LevelSelectStageIndicatorCanvas>(CanvasPrefabString::STAGEINDICATORCANVAS);
    FitCamera();
    TakeChapterMenu();
    // Read only after TakeChapterMenu, which replaces the starting position with the first page's
    // snap point when there is a menu.
    if (auto indicator = LevelSelectStageIndicatorCanvas::Instance()) indicator->BackTarget = StartingCameraPosition;
    MenuCamera::JumpTo(StartingCameraPosition);

    ScreenFade::Instance()->SetFadeColour(SaveManager::GetLastFadeColour());
    ScreenFade::Instance()->FadeFromLastColour(0.8f);
    if (auto* border = World::Find<LevelSelectBorder>()) border->ParentCanvasGroup()->SetAlpha(1.f);
    display->OpenLevelSelectCanvas();
    Log::Info("[CLS] LATEST UNLOCKED LEVEL = {}", SaveManager::GetLatestUnlockedLevel() + 1);

    // Comes after the jump to the starting position, so that whatever place it chooses is the one
    // that stays.
    FocusFirst(levelToFocus);
    if (auto prompts = WidescreenMainMenuPromptCanvas::Instance()) prompts->Show();
}

void ClickLevelSelect::OnUpdate() {
    // Zero means that Begin has not fitted the camera yet. After that, work is done only when the
    // window's size has changed.
    if (_fittedScreen == IVec2(0) || _fittedScreen == Screen::Size()) return;
    const auto indicator = LevelSelectStageIndicatorCanvas::Instance();
    // When a refit is held back, _fittedScreen keeps the old size, so the check fails again on
    // each frame and the camera is fitted as soon as the zoom or the entry is over.
    if (!IsEnteringLevelMenu && !(indicator && indicator->IsZoomedOut())) FitCamera();
}

void ClickLevelSelect::FitCamera() {
    _fittedScreen = Screen::Size();
    MenuCamera::Get().OrthographicSize = GeneralTools::CalcOrthosize(MenuCamera::kPage);
    for (FadeInOnScroll* decoration : World::FindAll<FadeInOnScroll>()) decoration->RefreshScale();
}

void ClickLevelSelect::TakeChapterMenu() {
    const Object* swiper = World::FindByName(Constants::CHAPTER_SWIPER);
    ChapterMenu = swiper ? swiper->Get<MenuLevelSelectHorizontal>() : nullptr;
    if (!ChapterMenu) return;
    ChapterMenu->IsEnabled = true;
    // Pages count from 0 and the chapter numbers on display from 1.
    ChapterMenu->OnReachSnap.Subscribe(this, [](int page, Vec3) { ShowChapterNumber(page + 1); });
    StartingCameraPosition = ChapterMenu->CameraSnapPositions().at(0);
    if (auto indicator = LevelSelectStageIndicatorCanvas::Instance())
        indicator->ReinitializeIndicators(ChapterMenu->SnapCount());
}

void ClickLevelSelect::FocusFirst(int levelToFocus) {
    // The story index counts from 0, so a negative one means that no story was asked for. A story
    // wins over a finished chapter, and a finished chapter wins over levelToFocus. When the last
    // chapter is the finished one no branch runs, and the camera stays where Begin put it.
    const int story = SaveManager::GetGotoStorySelectionIndex();
    const int finishedChapter = SaveManager::GetIsTransitioningAnyChapter();
    if (story >= 0) {
        ShowChapterNumber(1);
        if (auto canvas = WalkingLevelSelectCanvasScript::Instance()) {
            canvas->SetStoryButtonVisibility(false);
            canvas->EnterStorySelection(/*immediate=*/true, story);
        }
        // Cleared once used, or the next visit to the map would open the same story again.
        SaveManager::ClearGotoStorySelectionLevel();
    } else if (finishedChapter <= 0) {
        // A negative levelToFocus stands for the current stage, which counts from 1 and so loses
        // one to become an index.
        JumpToLevel(levelToFocus < 0 ? SaveManager::GetCurrentStage() - 1 : levelToFocus);
    } else if (finishedChapter < CHAPTER_COUNT) {
        TransitionFromChapter(finishedChapter);
    }
}

void ClickLevelSelect::JumpToLevel(int levelIndex) {
    Log::Info("[CLS] Jumping to level {}", levelIndex);
    // The clamp keeps both the division and the remainder below within real chapters and doors. If
    // a chapter held 10 levels, index 23 would give world index 2 and item 3, shown as chapter 3.
    levelIndex = std::clamp(levelIndex, 0, LEVELS_PER_STAGE * CHAPTER_COUNT - 1);
    const int worldIndex = levelIndex / LEVELS_PER_STAGE;
    ShowChapterNumber(worldIndex + 1);
    Log::Info("World index:{}", worldIndex);
    if (WorldCircleSwipe) {
        JumpToCircleItem(worldIndex, levelIndex % LEVELS_PER_STAGE);
    } else if (ChapterMenu) {
        // Set before the camera moves, because the jump below reads the snap position back from
        // the menu.
        ChapterMenu->SetCurrentSnapPosition(worldIndex);
        ChapterMenu->SetCurrentSelectable(LevelSelectDoorway::OfStage(levelIndex + 1));
        MenuCamera::JumpTo(ChapterMenu->CameraSnapPositions().at(ChapterMenu->CurrentSnapPosition()));
    }
}

void ClickLevelSelect::EnableLevelSelectCanvas(bool enabled) {
    if (auto canvas = WalkingLevelSelectCanvasScript::Instance()) canvas->EnableCanvas(enabled);
}

void ClickLevelSelect::TransitionFromChapter(int chapterNumber) {
    Log::Info("[CLS] Transitioning from chapter {}", chapterNumber);
    // Marked before anything plays, so the chapter counts as shown even if the player leaves
    // halfway.
    SaveManager::SetTransitionedChapter(chapterNumber);
    const int worldIndex = chapterNumber - 1;
    if (!ChapterMenu) return DoCircleChapterTransition(chapterNumber, worldIndex);

    IsTransitioningChapter = true;
    EnableLevelSelectCanvas(false);
    MenuCamera::JumpTo(ChapterMenu->CameraSnapPositions().at(worldIndex));
    ShowChapterNumber(chapterNumber);
    const auto fader = ScreenFade::Instance();
    fader->SetFadeColour(Color::White());
    // The finished chapter stays under white for 1.5 seconds and clears over the next 1.5. The
    // page turn is handed over as the fade's callback.
    fader->FadeToClear([=, self = Ref(this)] { self->DoHorizontalChapterTransition(chapterNumber, worldIndex); }, 1.5f)
        .SetDelay(1.5f);
    // Drained while the screen is still white, so that FloodWithColour has a grey island to fill
    // later.
    if (auto* island = ChapterIsland::OfWorld(chapterNumber + 1)) island->SetColoured(false);
}

void ClickLevelSelect::DoHorizontalChapterTransition(int chapterNumber, int worldIndex) {
    // The last chapter has no page after it, and worldIndex + 1 below would run past the snap
    // points. FocusFirst never asks for that chapter.
    if (worldIndex >= CHAPTER_COUNT - 1) return;
    ChapterMenu->IsEnabled = false;
    // The turn to the adjacent page starts from the menu's current snap position, so this has to
    // name the finished chapter first.
    ChapterMenu->SetCurrentSnapPosition(worldIndex);
    const Transform* finished = ChapterMenu->CameraSnapPositions().at(worldIndex);
    MenuCamera::JumpTo(finished);
    Log::Info("MainCamera started set to {}", finished->GetObject()->Name());

    const Vec2 nextPage = ChapterMenu->CameraSnapPositions().at(worldIndex + 1)->Position2D();
    // Label and door both set out from the middle of the new page and spread to their own places.
    IntroduceLabel(chapterNumber + 1, nextPage);
    IntroduceDoor(worldIndex + 1, nextPage);
    if (auto* island = ChapterIsland::OfWorld(chapterNumber + 1)) island->FloodWithColour(kIntroductionDelay);
    ChapterMenu->MoveToAdjacentPage(/*snap=*/true, /*isLeft=*/false, 1.f);

    // Undoes the locks set at the start, and then selects the new chapter's first door. With 10
    // levels to a chapter, finishing the first (worldIndex 0) selects stage 11.
    const auto finish = [this, worldIndex] {
        EnableLevelSelectCanvas(true);
        IsTransitioningChapter = false;
        ChapterMenu->IsEnabled = true;
        ChapterMenu->SetCurrentSelectable(LevelSelectDoorway::OfStage((worldIndex + 1) * LEVELS_PER_STAGE + 1));
    };
    TweenUtilities::RunAfterDelay(this, finish, kTransitionTime);
}

void ClickLevelSelect::IntroduceLabel(int world, Vec2 from) {
    Object* label = World::FindByName(MapNames::Label(world));
    if (!label) return;
    Log::Info("Moving {}", label->Name());
    ColourTools::SetTextMeshAlphaRecursive(label, 1.f);
    SlideHome(*Ref(label->Get<FadeInOnScroll>()), from, 2.f);
}

void ClickLevelSelect::IntroduceDoor(int worldIndex, Vec2 from) {
    const LevelSelectDoorway* door = LevelSelectDoorway::OfStage(worldIndex * LEVELS_PER_STAGE + 1);
    if (!door) return;
    // Hidden at once, or the door would be seen waiting in the middle of the page during the 1.5
    // seconds before it moves.
    ColourTools::SetSpriteAlphaRecursive(door->GetObject(), 0.f);
    ColourTools::SetTextMeshAlphaRecursive(door->GetObject(), 0.f);
    TweenUtilities::FadeAllSprites(door->GetObject(), 1.f, 1.f).SetDelay(kIntroductionDelay);
    SlideHome(*Ref(door->Get<FadeInOnScroll>()), from, 1.f);
}

}  // namespace game
