/*
 * Carries a press on a door through to a level, a world or a story. A pointer's tap, the focus and
 * the walking menu's bee all end in OnPressed, which locks the menu and then branches on the
 * door's action. The later steps run from tweens and delayed calls, so the lock has to outlast the
 * call that set it. Refuse lifts it after a failed press and ZoomInOnWorld after a change of
 * world, while the other two routes end by loading a scene.
 */
#include "core/constants/GeneralString.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/ColourTools.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/circles/CircleSwipeController.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "levelselect/map/ClickLevelSelect.h"
#include "levelselect/map/MapNames.h"
#include "levelselect/overlays/LevelSelectStageIndicatorCanvas.h"
#include "levelselect/overlays/ProgressCanvasScript.h"
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"
#include "levelselect/scrolling/MenuLevelSelectController.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "levelselect/walking/WalkingLevelSelect.h"
#include "story/tutorials/IntroYellowCrystalMenu.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"
#include "visuals/effects/StoryParticleObject.h"

namespace game {
namespace {

constexpr float kLongestTapMovement = 2.6f;  ///< Pixels in the frame of the release.
// In world units from the collider's centre. A story's door accepts a tap from practically
// anywhere, provided that its collider received the release.
constexpr float kTapReach = 3.f, kStoryTapReach = 999.f;
constexpr float kStoryTransitionSpeed = 2.2f;
constexpr float kCrystalExplosionTime = 5.f;
constexpr float kHushedMelody = 0.35f;

}  // namespace

void LevelSelectDoorway::ActivateSelect() {
    // A very wide screen takes in the edge of the next page, whose doors have faded away.
    const bool visible =
        _portalBase->GetAlpha() > 0.f && _portalBase->Bounds().Overlaps(MenuCamera::Get().ViewBounds());
    if (visible) OnPressed();
}

void LevelSelectDoorway::OnPointerEnter(const PointerEvent&) {
    if (!LinkedMenu || !LinkedMenu->IsEnabled || LinkedMenu->IsMoving()) return;
    // Hovering moves the focus only on the page that is showing and at rest. Otherwise doors that
    // slide under a still pointer would take it in turn.
    const bool onThisPage = LinkedMenu->CurrentSnapPosition() == MenuPageId;
    if (onThisPage && GeneralTools::IsWidescreen()) LinkedMenu->SetCurrentSelectable(this);
}

void LevelSelectDoorway::OnPointerUp(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    if (IsTap(event)) return OnPressed();

    const auto indicator = LevelSelectStageIndicatorCanvas::Instance();
    CircularLevelSelect* circle = CircleSwipeController::CurrentCircle();
    // A release that is no tap can still choose a level while the ring is zoomed out. It only
    // turns the ring to this door, and entering takes another press.
    if (!indicator || !indicator->IsZoomedOut() || MainActionType != ActionType::ShowStage || !circle) return;
    Log::Info("[LSD] Zooming in press");
    // Stages count from 1 and places on the ring from 0. With ten levels to a chapter, stage 13
    // gives (13 - 1) % 10 = 2, the third place.
    circle->CurrentSelectedIndex = (StageId - 1) % Constants::LEVELS_PER_STAGE;
    CircleSwipeController::Instance()->SetRotationToCurrent();
}

bool LevelSelectDoorway::IsTap(const PointerEvent& event) const {
    const auto swipe = CircleSwipeController::Instance();
    // A door on a page asks its scroller, and any other door asks the ring's swipe control, which
    // counts only while it is enabled.
    const bool held = LinkedMenu ? LinkedMenu->IsHeldDown() : swipe && swipe->IsEnabled && swipe->IsHeldDown();
    const float movement = glm::length(event.delta);
    const float distance =
        glm::distance(MenuCamera::Get().ScreenToWorld(event.position), GetTransform()->Position2D() + _colliderOffset);
    const std::string& name = GetObject()->Name();
    Log::Info("{}On pointer up on lsd - {}, {}, {}", name, event.IsMoving(), movement, held);
    Log::Info("{}Delta: {}", name, movement);
    Log::Info("{}DistToCentre: {}", name, distance);

    // The walking menu has neither pages nor an indicator.
    const auto indicator = LevelSelectStageIndicatorCanvas::Instance();
    // Where there is an indicator, the view must be fully zoomed in. Without one, only a door that
    // has no scroller accepts taps.
    const bool zoomedIn = indicator ? !indicator->IsZoomingIn() && !indicator->IsZoomedOut() : !LinkedMenu;
    const float reach = MainActionType == ActionType::OpenStory ? kStoryTapReach : kTapReach;
    return movement <= kLongestTapMovement && !held && zoomedIn && distance <= reach &&
           !UIDisplayScript::IsInputBlocked();
}

// Each menu has only some of these controllers, so an absent one counts as idle. The entering flag
// is the one that OnPressed raises, which makes a second press during the animation do nothing.
bool LevelSelectDoorway::IsMenuBusy() const {
    const auto click = ClickLevelSelect::Instance();
    const auto walking = WalkingLevelSelect::Instance();
    const auto canvas = WalkingLevelSelectCanvasScript::Instance();
    return (click && (click->IsEnteringLevelMenu || click->IsTransitioningChapter)) ||
           (walking && walking->IsTransitioningWorld()) || (canvas && canvas->SelectedStageTransitioning) ||
           (LinkedMenu && LinkedMenu->IsMoving());
}

void LevelSelectDoorway::OnPressed() {
    Log::Info("Pressed {}", GetObject()->Name());
    // This test must come before the flag is raised, since IsMenuBusy reads that same flag and
    // would turn down every press.
    if (!IsEnabled || IsMenuBusy()) return;
    ClickLevelSelect::SetEnteringLevelMenu(true);
    if (LinkedMenu) LinkedMenu->IsEnabled = false;
    DeselectAll();

    // The sound comes before the action is tried, so a press that ends in Refuse is heard too.
    PlayUiSound(MainActionType == ActionType::ShowStage ? SoundManager::SOUND_UI_PLAY
                                                        : SoundManager::SOUND_UI_MENU_INITIATE);
    switch (MainActionType) {
        case ActionType::ShowStage: return ShowStage();
        case ActionType::SwitchWorld: return SwitchWorld();
        case ActionType::OpenStory: return OpenStory();
    }
}

// Undoes the locks of OnPressed and gives the focus back to this door. It does not enable the
// circle's swipe control, so callers must refuse before they disable that, as both do.
void LevelSelectDoorway::Refuse() {
    ClickLevelSelect::SetEnteringLevelMenu(false);
    MenuLevelSelectController::Enable(true);
    if (!LinkedMenu) return;
    LinkedMenu->IsEnabled = true;
    LinkedMenu->SetCurrentSelectable(this);
}

void LevelSelectDoorway::ShowStage() {
    // Looks for the first level of the stage, where play begins, whereas stars are read from the
    // last. The check precedes every change to the map, so that a refusal has little to restore.
    if (const std::string level = LevelName(SequenceEnd::First); !Scenes::Exists(level)) {
        Log::Info("[LSD] Level {} not found in build", level);
        Log::Error("[LSD] Level not found in build");
        return Refuse();
    }
    if (auto canvas = WalkingLevelSelectCanvasScript::Instance()) canvas->SelectedStageTransitioning = true;
    Log::Info("Showing stage");
    if (auto indicator = LevelSelectStageIndicatorCanvas::Instance()) indicator->GetObject()->SetActive(false);
    CircleSwipeController::Enable(false);
    MenuLevelSelectController::Enable(false);
    // The door is about to move to the middle of the view, and its alpha must no longer depend on
    // the scroll.
    StopFadingWithScroll();

    const Sequence entry = Tweens::Sequence(this);
    const bool opensChapter = (StageId - 1) % Constants::LEVELS_PER_STAGE == 0;
    // A door stands alone if it opens a chapter and the next stage has no started door, as with
    // stage 11 and no door for 12. The map is then left as it is and the one-second wait is
    // skipped. Secret levels never take this route.
    if (const bool standsAlone = LevelOverride.empty() && opensChapter && !OfStage(StageId + 1); !standsAlone) {
        FadeRestOfMap();
        entry.AppendInterval(1.f);
    }
    // Takes the camera's x and y but keeps the door's own depth, so that the drawing order does
    // not change as it moves.
    const Vec3 centre = WithZ(MenuCamera::Position(), GetTransform()->Position().z);
    // Counted from here, the move ends at 0.7 seconds, the entry sound plays at 1, the zoom starts
    // at 1.3 and the scene change follows at 2.3.
    entry
        .AppendCallback(
            [] { TweenUtilities::RunAfterDelay([] { PlayUiSound(SoundManager::SOUND_UI_ENTER_GAME); }, 1.f); })
        .Append(Tweens::Move(GetTransform(), centre, 0.7f).SetEase(Ease::OutQuad))
        .AppendInterval(0.6f)
        .AppendCallback([this] {
            // The white is complete after 0.6 seconds of the one-second zoom, so it already hides
            // the map when the loading scene takes over.
            ScreenFade::Instance()->FadeToColour(Color::White(), {}, 0.6f);
            SoundManager::Instance()->FadeMelody(1.f, kHushedMelody);
            Tweens::Fade(_levelNumberMesh, 0.f, 0.5f);
        })
        .Append(MenuCamera::ZoomTo(MenuCamera::kInsideDoor, 1.f))
        .AppendCallback([this] { FadeToSelectedStageCanvas(); });
}

void LevelSelectDoorway::FadeRestOfMap() {
    for (LevelSelectDoorway* door : World::FindAll<LevelSelectDoorway>()) {
        // The longest delay and the fade add up to 0.9 seconds, which fits in the one-second wait
        // that ShowStage adds after this call.
        if (door != this) door->Fade(0.f, 0.6f, Random::Range(0.f, 0.3f));
    }
    for (LineRenderer* line : World::FindAll<LineRenderer>()) ColourTools::DOFade(line, 0.f, 0.4f);
}

void LevelSelectDoorway::FadeToSelectedStageCanvas() {
    if (auto walking = WalkingLevelSelect::Instance()) walking->SetBeeToStartOfWorld();
    UIDisplayScript::Instance()->CloseLevelSelectCanvas();
    // All that the next scene reads from the save, this story included, has to be written before
    // Scenes::Load below.
    SetPlayStoryIfAvailable();
    SoundManager::Instance()->DeInitStage();
    SoundManager::Instance()->InitLevelSelectionToLoadingLevel();
    if (LevelOverride.empty()) {
        LevelSequence::GenerateSequenceObject(StageId);
        SaveManager::SetCurrentPlayingStage(StageId);
        // An override left by an earlier secret level would otherwise still be set when this
        // normal stage loads.
        SaveManager::ClearLevelToLoadOverride();
    } else {
        SaveManager::SetCurrentPlayingStage(ManualLevelNumber);
        SaveManager::SetLevelToLoadOverride(LevelOverride);
    }
    Scenes::Load(GeneralString::LoadingScene);
}

// Marks the story as played when it is queued, not when it has been seen, so the next entry
// through this door goes straight to the level.
void LevelSelectDoorway::SetPlayStoryIfAvailable() const {
    if (PlayStoryLevel.empty() || SaveManager::HasStoryPlayed(PlayStoryLevel)) return;
    SaveManager::SetHasNewStory();
    SaveManager::SetStoryPlayed(PlayStoryLevel);
    SaveManager::SetViewingStory(PlayStoryLevel);
}

void LevelSelectDoorway::SwitchWorld() {
    const Ref<CircularLevelSelect> circle = TargetWorldCentre ? TargetWorldCentre->Get<CircularLevelSelect>() : nullptr;
    if (!circle) {
        Log::Info("[LevelSelectDoorway] Invalid target world ID given! Index begins from 1");
        return Refuse();
    }
    CircleSwipeController::Enable(false);
    if (auto canvas = WalkingLevelSelectCanvasScript::Instance()) canvas->SetStoryButtonVisibility(false);
    ScreenFade::Instance()->FadeToColour(Color::White(), {}, 0.6f).SetDelay(0.3f);
    // Read before the zoom changes it. ZoomInOnWorld returns to this size once the new world is in
    // view.
    const float viewSize = MenuCamera::Get().OrthographicSize;
    MenuCamera::ZoomTo(MenuCamera::kInsideDoor, 1.f);
    if (auto click = ClickLevelSelect::Instance()) click->InitCrystalExplodeAnimation(SwitchWorldId);
    // The wait is just longer than the one-second zoom, so the zoom cannot overwrite the size that
    // ArriveAtWorld sets. The white is full at 0.9 seconds and hides the jump. The circle is
    // tested again because it may have gone in the meantime.
    TweenUtilities::RunAfterDelay(
        this,
        [=, this] {
            if (circle) ArriveAtWorld(*circle, viewSize);
        },
        1.01f);
}

// Runs under the white screen. The camera jumps to the new circle and takes its wide size before
// the screen clears, so the player never sees the cut.
void LevelSelectDoorway::ArriveAtWorld(CircularLevelSelect& circle, float viewSize) {
    if (auto swipe = CircleSwipeController::Instance()) swipe->SetCurrentCircularSelector(&circle);
    MenuCamera::JumpTo(circle.GetTransform());
    MenuCamera::Get().OrthographicSize = MenuCamera::kWholeCircle;
    ScreenFade::Instance()->FadeToClear({}, 0.8f);

    const Ref<Object> progress = World::FindByName(MapNames::Progress(SwitchWorldId));
    auto click = ClickLevelSelect::Instance();
    const bool explodes = click && click->MakeCrystalExplodeAnimation(SwitchWorldId);
    // The ring of progress stays out of the way of the explosion. ShowWorldOverlays brings it back
    // if this door shows the progress canvas.
    if (explodes && progress) progress->SetActive(false);

    // The intro receives this as a callback, so it holds references and tests them when it runs,
    // in case the door or the circle has been destroyed.
    const auto zoomIn = [door = Ref(this), target = Ref(&circle), viewSize, progress] {
        if (door && target) door->ZoomInOnWorld(*target, viewSize, progress);
    };
    IntroYellowCrystalMenu::CreateIntro()->StartIntro(zoomIn, explodes ? kCrystalExplosionTime : 0.f);
}

void LevelSelectDoorway::ZoomInOnWorld(CircularLevelSelect& circle, float viewSize, Object* progress) {
    // A circle without a camera point of its own is framed on its centre.
    const Transform* view = circle.CameraPoint ? circle.CameraPoint.Get() : circle.GetTransform();
    Tweens::Sequence(this)
        .AppendInterval(1.f)
        .Append(MenuCamera::ZoomTo(viewSize, 1.f).SetEase(Ease::Linear))
        .Join(MenuCamera::MoveTo(view->Position2D(), 1.f).SetEase(Ease::OutCubic))
        .AppendCallback([this, target = Ref(&circle), ring = Ref(progress)] {
            // Input comes back only here, when the camera has settled. Any earlier, a swipe or a
            // press could compete with the zoom.
            ClickLevelSelect::SetEnteringLevelMenu(false);
            CircleSwipeController::Enable(true);
            ShowWorldOverlays(*target, ring);
        });
}

void LevelSelectDoorway::ShowWorldOverlays(const CircularLevelSelect& circle, Object* progress) {
    if (auto indicator = LevelSelectStageIndicatorCanvas::Instance()) {
        indicator->ShowForCircle(circle);
        indicator->SetChapter(SwitchWorldId);
        // Tells the indicator where its way back leads, which depends on the door that was used.
        indicator->BackTarget = LinkedSnapTransform;
        ColourTools::SetImageAlphaRecursive(indicator->GetObject(), 1.f);
        ColourTools::SetTextAlphaRecursive(indicator->GetObject(), 1.f);
    }
    if (!_showProgressCanvas) return;
    if (auto counter = ProgressCanvasScript::Instance()) {
        counter->FadeInProgress();
        counter->ShowStarsOfWorld(SwitchWorldId);
    }
    if (progress) progress->SetActive(true);
}

void LevelSelectDoorway::OpenStory() {
    // Copies the scene's name, so that the callback does not need the door to be alive when the
    // effect calls it.
    const auto open = [scene = _storyLevelName] {
        Log::Info("Opening {}", scene);
        SaveManager::SetViewingStoryWithoutLevel();
        Scenes::Load(scene);
    };
    StoryParticleObject::StartEffect(open, {}, kStoryTransitionSpeed);
}

void LevelSelectDoorway::BeeReleased(BeeScript* bee) {
    for (LevelSelectDoorway* door : World::FindAll<LevelSelectDoorway>()) door->IsCurrentlySelected = false;
    // The press follows a quarter of a second after the release. The bee is held by reference,
    // because it may be gone by then, and ReachedEnd tests for that.
    TweenUtilities::RunAfterDelay(
        this, [this, walker = Ref(bee)] { ReachedEnd(walker); }, 0.25f);
    bee->ProcessCurve();
    bee->DisableDrawing();
    GameControl::Instance()->Play();
}

void LevelSelectDoorway::ReachedEnd(BeeScript* bee) {
    OnPressed();
    if (bee) {
        bee->EnableDrawing();
        bee->OnReachedEnd.Unsubscribe(this);
    }
    GameControl::Instance()->selected = nullptr;
}

}  // namespace game
