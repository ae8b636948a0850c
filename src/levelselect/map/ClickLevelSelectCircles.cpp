/*
 * Plays what happens on the circles of doors: jumps to a door, the crossing from one chapter to
 * the next, the crystal that bursts into doors, and the showcase after a win. Each is a chain of
 * timed tweens and callbacks, so their durations depend on one another. CircleOf guards the way
 * in, and the methods test it before they change a lock or a saved flag. Control of a circle
 * passes to the player through HandOver or CircleSwipeController, while a chapter crossing ends by
 * entering the next chapter's door itself.
 */
#include "core/constants/GeneralString.h"
#include "core/constants/SortingLayers.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/ColourTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/circles/CircleSwipeController.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "levelselect/circles/ExplodingCrystalScript.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/map/ClickLevelSelect.h"
#include "levelselect/map/LevelScreenshotHolder.h"
#include "levelselect/map/MapNames.h"
#include "levelselect/overlays/LevelSelectStageIndicatorCanvas.h"
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

using Constants::CHAPTER_COUNT;
using Constants::LEVELS_PER_STAGE;

constexpr float kCrystalDepth = 359.f;

/// Where on the circles the showcase of a newly unlocked level plays.
struct ShowcasePlace {
    // Members are set in the order they are declared, and opensChapter needs target to be ready.
    // It is also fixed before the body runs, so it stays true when the place is moved back. With
    // 10 levels to a chapter, level 14 gives circle 1, item 3; level 11 gives circle 1, item 0;
    // level 21 would be circle 2, item 0, and is moved to circle 1, item 8.
    explicit ShowcasePlace(int level)
        : worldIndex((level - 1) / LEVELS_PER_STAGE),
          target((level - 1) % LEVELS_PER_STAGE),
          opensChapter(target == 0) {
        if (opensChapter && worldIndex >= 2) --worldIndex, target = LEVELS_PER_STAGE - 2;
    }
    // Within a chapter this is the item before the target, the one just won. The target is never 0
    // there, so the result cannot be negative. Where a chapter opens, start and target are the
    // same and the circle does not turn.
    int StartItem() const { return opensChapter ? target : target - 1; }

    int worldIndex;
    int target;
    bool opensChapter;
};

void HideStoryButton() {
    if (auto canvas = WalkingLevelSelectCanvasScript::Instance()) canvas->SetStoryButtonVisibility(false);
}

/// Gives the player the circle at that item; its dots follow after `dotsDelay` seconds.
void HandOver(CircularLevelSelect& circle, int item, float dotsDelay) {
    CircleSwipeController::TakeOver(&circle);
    circle.CurrentSelectedIndex = item;
    // Looks the indicator up when the delay is over, as it may have come or gone by then.
    const auto showDots = [&circle] {
        if (auto indicator = LevelSelectStageIndicatorCanvas::Instance()) indicator->ShowForCircle(circle);
    };
    TweenUtilities::RunAfterDelay(&circle, showDots, dotsDelay);
}

// Null when the canvas or its image is missing. The image starts at scale 9, from which
// ZoomOutOfScreenshot closes it in and opens it again.
Image* OpenWhiteVignette() {
    auto* screen = UIDisplayScript::Instance()->Open<GenericCanvas>(CanvasPrefabString::WHITEVIGCANVAS);
    Image* image = screen ? screen->GetObject()->GetInChildren<Image>() : nullptr;
    if (!image) return nullptr;
    image->GetTransform()->SetLocalScale(Vec3(9.f));
    image->GetCanvas()->SetCamera(Camera::Main());
    image->GetCanvas()->SetSortingLayer(SortingLayers::OVERUI);
    return image;
}

void ReplayWin(LevelSelectDoorway& door) {
    // Waits a frame, so that an alpha given to the number during this frame does not bring it
    // back.
    TweenUtilities::RunAfterFrame(&door, [&door] { ColourTools::SetAlpha(door.LevelNumber(), 0.f); });
    // Empties the stars so that the showcase can award them again later. The number starts to
    // return 0.5 + 0.8 = 1.3 seconds after the call and is whole at 1.9.
    const auto turnLeaves = [&door] {
        door.ClearStarStatus();
        door.PlayLeafTransition();
        Tweens::Fade(door.LevelNumber(), 1.f, 0.6f).SetDelay(0.8f);
    };
    TweenUtilities::RunAfterDelay(&door, turnLeaves, 0.5f);
}

// Adds the walk into the next level to the end of the showcase. The zoom and the white fade start
// together and both take 1.5 seconds, so the loading scene opens under white, 2.1 seconds after
// the showcase proper.
void AppendEntry(const Sequence& showcase, int stage) {
    showcase.AppendInterval(0.6f)
        .AppendCallback([stage] {
            if (const auto* door = LevelSelectDoorway::OfStage(stage)) Tweens::Fade(door->LevelNumber(), 0.f, 0.4f);
            ScreenFade::Instance()->FadeToColour(Color::White(), {}, 1.5f, /*fadeSound=*/true);
        })
        .Append(MenuCamera::ZoomTo(MenuCamera::kInsideDoor, 1.5f))
        .AppendCallback([] { Scenes::Load(GeneralString::LoadingScene); });
}

/// An item grows out of nothing in full colour, and then drains to grey as its level waits to be played.
void RevealItem(Object& item, int index, Vec3 scale) {
    const Ref<LevelSelectDoorway> door = item.Get<LevelSelectDoorway>();
    const Ref<GrayScaleEffect> grey = item.GetInChildren<GrayScaleEffect>();
    // Even a locked door starts with its clickable look, so that the whole circle appears in
    // colour. The last step takes it away again, except from the first item.
    if (door) door->SetToClickableSprite();
    if (grey) {
        grey->SetEnabled(true);
        grey->EffectAmount = 0.f;
    }
    // Each item starts a tenth of a second after the one before. Item 3 starts at 0.3 seconds, is
    // full size at 1.3, is grey by 2.45, and gets its final look at 5.3, four seconds after the
    // greying began.
    Tweens::Sequence(&item)
        .AppendInterval(0.1f * static_cast<float>(index))
        .Append(Tweens::Scale(item.GetTransform(), scale, 1.f).SetEase(Ease::InOutBack))
        .AppendCallback([grey] { TweenUtilities::DOGray(grey, 1.f, 1.15f); })
        .AppendInterval(4.f)
        .AppendCallback([door, index] {
            if (door && index >= 1 && door->IsLevelLocked()) door->SetToUnclickableSprite();
            // A level that was won before the first visit gets its colours back.
            if (door && door->IsLevelPlayed()) door->SetStars();
        });
}

}  // namespace

// Takes any index, negative ones included, so callers can pass a world number less one without a
// check. A circle it returns has at least one item, which MakeCrystalExplodeAnimation relies on
// when it reads item 0.
CircularLevelSelect* ClickLevelSelect::CircleOf(int worldIndex) const {
    if (worldIndex < 0 || worldIndex >= std::ssize(WorldCameraCircleSelects)) return nullptr;
    CircularLevelSelect* circle = WorldCameraCircleSelects[worldIndex];
    return circle && circle->ItemCount() > 0 ? circle : nullptr;
}

void ClickLevelSelect::JumpToCircleItem(int worldIndex, int item) {
    // Needs WorldCircleSwipe, which JumpToLevel has tested. The world circle is turned even when
    // the chapter's own circle is missing, so that ReturnToWorldSelect finds it at this chapter.
    WorldCircleSwipe->CurrentSelectedIndex = worldIndex;
    WorldCircleSwipe->TurnToItem(worldIndex);
    CircularLevelSelect* circle = CircleOf(worldIndex);
    if (!circle) return;
    MenuCamera::JumpTo(circle->CameraPoint);
    circle->TurnToItem(item);
    HandOver(*circle, item, 0.5f);
    HideStoryButton();
}

void ClickLevelSelect::ReturnToWorldSelect() {
    if (!WorldCircleSwipe) return;
    CircleSwipeController::TakeOver(WorldCircleSwipe);
    if (auto indicator = LevelSelectStageIndicatorCanvas::Instance()) indicator->GetObject()->SetActive(false);
}

void ClickLevelSelect::DoCircleChapterTransition(int /*chapterNumber*/, int worldIndex) {
    CircularLevelSelect* circle = CircleOf(worldIndex);
    // All checks come before the lock below, because only the end of the crossing releases it. The
    // test for the next chapter's item also covers the last chapter, and lets CrossWorldCircle use
    // that item without asking again.
    if (!circle || !WorldCircleSwipe || !WorldCircleSwipe->GetClockItem(worldIndex + 1)) return;
    IsTransitioningChapter = true;
    EnableLevelSelectCanvas(false);
    MenuCamera::JumpTo(circle->CameraPoint);
    // Shows the chapter's last door, where the player has just finished.
    circle->CurrentSelectedIndex = LEVELS_PER_STAGE - 1;
    circle->TurnToItem(circle->CurrentSelectedIndex);
    MenuCamera::Get().OrthographicSize = 5.f;

    const auto fader = ScreenFade::Instance();
    // Begin started a fade of its own just before this. It has to stop, or two fades would drive
    // the same image.
    fader->StopAll();
    fader->SetFadeColour(Color::White());
    fader->SetFaderAlpha(1.f);
    fader->SetFaderImageAvailability(true);
    fader->FadeToClear({}, 2.f);

    // The view clears in 2 seconds while the camera pulls back for 1.7. At 2.3 the screen starts
    // to turn white again, for 1 second, and the fade's callback then swaps the circles out of
    // sight.
    const auto cross = [self = Ref(this), worldIndex] { self->CrossWorldCircle(worldIndex); };
    Tweens::Sequence(this)
        .Append(MenuCamera::ZoomTo(MenuCamera::kWholeCircle, 1.7f).SetEase(Ease::Linear))
        .Join(MenuCamera::MoveTo(circle->GetTransform()->Position2D(), 1.7f).SetEase(Ease::Linear))
        .InsertCallback(
            2.3f, [cross] { ScreenFade::Instance()->FadeToColour(Color::White(), cross, 1.f, /*fadeSound=*/true); });
}

void ClickLevelSelect::CrossWorldCircle(int worldIndex) {
    CircularLevelSelect& worlds = *WorldCircleSwipe;
    MenuCamera::JumpTo(worlds.CameraPoint);
    MenuCamera::Get().OrthographicSize = MenuCamera::kPage;
    // The circle is drawn at the finished chapter while the selection already names the next one.
    // The rotation below brings the picture into line with it.
    worlds.TurnToItem(worldIndex);
    worlds.CurrentSelectedIndex = worldIndex + 1;

    constexpr float kFadeDelay = 0.6f, kFadeTime = 1.f;
    ScreenFade::Instance()->FadeToClear({}, kFadeTime).SetDelay(kFadeDelay);
    // The rotation waits 1.6 seconds for the white to clear and takes 0.8. After a pause of 0.6
    // the next chapter's door is entered at 3 seconds, and the canvas returns at 6.
    Tweens::Sequence(this)
        .AppendInterval(kFadeDelay + kFadeTime)
        .Append(
            Tweens::Rotate(worlds.GetTransform(), worlds.GetAngleOfItem(worldIndex + 1), 0.8f).SetEase(Ease::InBack))
        .AppendInterval(0.6f)
        .AppendCallback([this, door = Ref(worlds.GetClockItem(worldIndex + 1)->Get<LevelSelectDoorway>())] {
            // Raised before the other lock is dropped, so there is no moment at which doors accept
            // a press. It also keeps OnUpdate from refitting the camera during the entry.
            IsEnteringLevelMenu = true;
            IsTransitioningChapter = false;
            door->SwitchWorld();
        })
        .AppendInterval(3.f)
        .AppendCallback([] { EnableLevelSelectCanvas(true); });
}

void ClickLevelSelect::InitCrystalExplodeAnimation(int world) {
    if (world < 1 || world > CHAPTER_COUNT || SaveManager::GetCrystalExplodePlayed(world)) return;
    const Object* ring = World::FindByName(MapNames::Progress(world));
    if (!ring) return;
    // A reference to the slot, so that a new crystal is stored for MakeCrystalExplodeAnimation to
    // find. A second call for the same world resets that crystal and does not make another.
    Ref<ExplodingCrystalScript>& crystal = _explodingCrystals[world - 1];
    if (crystal) {
        crystal->Reset();
    } else if (_explodingCrystalPrefab) {
        const Vec3 position = WithZ(ring->GetTransform()->Position2D(), kCrystalDepth);
        crystal = Instantiate(_explodingCrystalPrefab, {.position = position})->Get<ExplodingCrystalScript>();
    }
}

bool ClickLevelSelect::MakeCrystalExplodeAnimation(int world) {
    if (world < 1 || world > CHAPTER_COUNT || SaveManager::GetCrystalExplodePlayed(world)) return false;
    ExplodingCrystalScript* crystal = _explodingCrystals[world - 1];
    CircularLevelSelect* circle = CircleOf(world - 1);
    if (!crystal || !circle) return false;
    // Saved only when the crystal and the circle are both there, so a failed attempt can be
    // repeated. From here on the world gets no second explosion.
    SaveManager::SetCrystalExplodePlayed(world);

    // The size has to be read before the loop shrinks the items to nothing. RevealItems grows all
    // of them back to this one scale, so the doors of a circle need to share it.
    const Vec3 scale = circle->GetClockItem(0)->GetTransform()->LocalScale();
    for (const Object* item : circle->ClockItems) item->GetTransform()->SetLocalScale(Vec3(0.f));
    crystal->Explode([self = Ref(this), target = Ref(circle), scale] { self->RevealItems(*target, scale); });
    UIDisplayScript::Instance()->OpenLevelSelectCanvas();
    return true;
}

void ClickLevelSelect::RevealItems(CircularLevelSelect& circle, Vec3 scale) {
    for (int i = 0; i < circle.ItemCount(); ++i) RevealItem(*circle.ClockItems[i], i, scale);
    UIDisplayScript::Instance()->OpenLevelSelectCanvas();
    // Comes after the canvas is opened, because without an instance there would be no button to
    // hide.
    HideStoryButton();
}

void ClickLevelSelect::ShowcaseUnlockedLevels() {
    IsShowcasingNewLevels = true;
    // The stored value counts from 0, and the showcase works with stage numbers from 1. With
    // everything unlocked it can exceed the last level, and the range check then ends the
    // showcase.
    const int level = SaveManager::GetLatestUnlockedLevel() + 1;
    SaveManager::ClearNewlyUnlockedLevels();
    Log::Info("Showcase:{}", level);
    if (level < 1 || level > LEVELS_PER_STAGE * CHAPTER_COUNT) return;
    const ShowcasePlace place(level);
    CircularLevelSelect* circle = CircleOf(place.worldIndex);
    if (!circle) return;
    // Swiping is off while the camera and the circle move on their own. HandOver gives the circle
    // back, except where the showcase goes on into the level and the scene is left.
    CircleSwipeController::Enable(false);
    MenuCamera::JumpTo(circle->CameraPoint);

    // The door just won is the one before the newly unlocked level.
    LevelSelectDoorway* won = LevelSelectDoorway::OfStage(level - 1);
    if (!LevelScreenshotHolder::Instance() || !won) {
        Log::Info("[CLS] No screenshot found, skipping");
        circle->TurnToItem(place.target);
        // Without a picture or a door to zoom out of, the player gets the circle at the new level
        // straight away, and the level is not entered.
        return HandOver(*circle, place.target, 0.f);
    }
    circle->TurnToItem(place.StartItem());
    const Sequence showcase = ZoomOutOfScreenshot(*won, *circle, place.target);
    // Within a chapter the next level follows by itself. At the start of a chapter the player gets
    // the circle and chooses when to go on.
    if (!place.opensChapter) return AppendEntry(showcase, level);
    LevelSequence::DestroySequenceObject();
    HandOver(*circle, place.target, 0.1f);
}

Sequence ClickLevelSelect::ZoomOutOfScreenshot(LevelSelectDoorway& door, CircularLevelSelect& circle, int nextItem) {
    const auto holder = LevelScreenshotHolder::Instance();
    // Starts at the size at which AppendEntry ends, so leaving one door and entering the next
    // mirror each other.
    MenuCamera::Get().OrthographicSize = MenuCamera::kInsideDoor;
    holder->Renderer()->SetAlpha(1.f);
    holder->ResetPosition();
    Image* vignette = OpenWhiteVignette();
    Transform* opening = vignette ? vignette->GetTransform() : nullptr;
    ReplayWin(door);

    // The white frame closes in to scale 2.8 by 1.1 seconds, opens from 1.6, and is gone at 2.6,
    // while the camera backs out between 0.5 and 2.5. The stars follow at 3.3. The pause grows
    // with their number: three stars give 0.85 * 3 + 1.2 = 3.75 seconds, so the circle turns at
    // 6.35. The count is read now, before ReplayWin's delayed step clears the stars.
    return Tweens::Sequence(this)
        .Insert(0.f, Tweens::Scale(opening, 6.f, 0.5f))
        .Insert(0.4f, Tweens::Scale(opening, 2.8f, 0.7f))
        .Insert(0.5f, Tweens::Fade(holder->Renderer(), 0.f, 1.f))
        .Insert(0.5f, MenuCamera::ZoomTo(MenuCamera::kPage, 2.f).SetEase(Ease::InCirc))
        .Insert(1.6f, Tweens::Scale(opening, 6.f, 0.6f).SetEase(Ease::InCubic))
        .Insert(2.f, Tweens::Fade(vignette, 0.f, 0.6f))
        .InsertCallback(2.6f, &door,
                        [&door] {
                            TweenUtilities::RunAfterDelay(
                                &door, [&door] { door.SetStars(0.6f); }, 0.7f);
                        })
        .AppendInterval(0.85f * static_cast<float>(door.GetStars()) + 1.2f)
        .Append(Tweens::Rotate(circle.GetTransform(), circle.GetAngleOfItem(nextItem), 0.7f).SetEase(Ease::InOutBack))
        .AppendCallback([picture = Ref(holder->GetObject())] {
            UIDisplayScript::Instance()->Close(CanvasPrefabString::WHITEVIGCANVAS);
            if (picture) picture->Destroy();
        });
}

}  // namespace game
