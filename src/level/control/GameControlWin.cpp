/*
 * Carries a walk from the arrival of single bees to the saved result. OnBeeMoveEnd counts arrivals
 * until the group is complete, then goes to ReachMidpoint, which gives drawing back, or starts
 * FinishLevel, a routine that waits a little and calls Win. Win either moves on to the next level
 * of the sequence behind an overlay, or lets ScoreStage rate the stage, save it and start the
 * ending. `blanc` is shared by all these steps, first as what is left of the bar and then as the
 * score, so the order in which they read and set it matters.
 */
#include "actors/bees/BeeScript.h"
#include "actors/pickups/ResourceScript.h"
#include "actors/scenery/LevelInteractable.h"
#include "core/config/ConfigTools.h"
#include "core/config/StagesManager.h"
#include "core/constants/GeneralString.h"
#include "core/constants/SortingLayers.h"
#include "core/constants/Tags.h"
#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "level/control/HeadsUpDisplay.h"
#include "level/control/StageScore.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/SceneManager.h"
#include "level/flow/Transition.h"
#include "level/goals/EndPointScript.h"
#include "services/achievements/AchievementTriggers.h"
#include "services/analytics/AnalyticsUtilities.h"
#include "services/analytics/SegmentAPI.h"
#include "story/dialogs/DialogCanvas.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/CrystalIndicator.h"
#include "ui/hud/PlayingCanvasScript.h"
#include "ui/overlays/MidLevelCanvasScript.h"

namespace game {
namespace {

// Seconds after the last bee's arrival.
constexpr float kLevelEndEventTime = 1.f;
// Counted from the same moment as kLevelEndEventTime and not to be set below it: FinishLevel waits
// 1 second, then the remaining 0.1.
constexpr float kWinTime = 1.1f;

constexpr float kMusicDipVolume = 0.35f;
constexpr float kMusicDipDuration = 2.8f;
constexpr float kPanDelay = 1.5f;
constexpr float kNextLevelStartDelay = 1.f;
constexpr int kStarPointsWithoutStages = 100;

// Gives an empty name for null, so the log lines need no checks of their own.
std::string NameOf(const Component* component) {
    return component ? component->GetObject()->Name() : "";
}

void SetColliding(const BeeScript* bee, bool colliding) {
    if (auto* collider = bee->Get<Collider>()) collider->SetEnabled(colliding);
}

}  // namespace

void GameControl::OnBeeMoveEnd(BeeScript* bee, EndPointScript* end) {
    Log::Info("[GC OBME]: {} - {}", NameOf(bee), NameOf(end));
    // An arrived bee stops colliding while the others are still walking. All live bees get their
    // colliders back once the last one is in.
    SetColliding(bee, false);
    // The crystal goes only when the bee has a single end point and the tags match, but the bee
    // counts as arrived in any case.
    if (bee->HasOneEndPoint() && end && end->GetObject()->Tag() == bee->GetObject()->Tag()) {
        SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_END_CRYSTAL_TOUCHED);
        end->DestroyCrystal();
    }
    bee->EnableLineRender();
    ++beesReachedCount;
    // With two bees the first arrival makes the count 1 and returns here, and the second carries
    // on. In world select nothing follows an arrival.
    if (bee->IsWorldSelect() || beesReachedCount != std::ssize(bees)) return;
    // A hit in the very frame of the last step is no game over, and must not be kept for the next walk either.
    blanc = HasNoBlancLeft() ? maxBlanc : std::ceil(blanc);

    for (const BeeScript* arrived : LiveBees()) SetColliding(arrived, true);
    // Takes one end point off per arrived bee and resets the count for the next walk. With two
    // bees and 4 end points, 2 remain and this was a midpoint; after the next walk 0 remain and
    // the level is won.
    endPtCnt -= std::exchange(beesReachedCount, 0);
    if (endPtCnt != 0) {
        ReachMidpoint();
    } else {
        StartRoutine(FinishLevel());
    }
}

void GameControl::ReachMidpoint() {
    KeepColourAtMidpoint();
    EnableDrawing();
    EndPointScript::PingEndPoints();
    Log::Info("{} crys left", endPtCnt);
    SaveOverallState();
    OnAllBeesEnded(true);
    // The count goes up inside this log call, so the line cannot be removed on its own. The dialog
    // below gets the new number.
    Log::Info("[GC] Midpoint {} reached", ++_midPointReached);
    if (DialogCanvas* dialogs = DialogCanvas::Instance()) dialogs->QueueMidpointDialog(_midPointReached);
    OnMidpointReached();
}

// Runs across frames. The controls are locked before the first wait, so they are already
// unavailable while it lasts.
Routine GameControl::FinishLevel() {
    Log::Info("[GC OBME] UIDS:{}", NameOf(UIDisplayScript::Instance()));
    Log::Info("[GC OBME] UIDS:{}", NameOf(HeadsUpDisplay::Find()));
    HeadsUpDisplay::SetAvailable({HeadsUpDisplay::Element::SETTINGS, HeadsUpDisplay::Element::PLAY}, false);
    if (auto indicator = CrystalIndicator::Instance()) indicator->Hide();
    OnAllBeesEnded(false);
    co_await Seconds(kLevelEndEventTime);
    if (SceneManager::Instance()) SceneManager::Instance()->RunLevelEndDelegate();
    co_await Seconds(kWinTime - kLevelEndEventTime);
    Win();
}

void GameControl::Win() {
    // The level may have been left during the waits in FinishLevel. Then nothing is counted,
    // reported or saved.
    if (ExitingLevel) return;
    SoundManager* sound = SoundManager::Instance();
    sound->PlayAudioById(SoundManager::SOUND_GAME_WIN);
    sound->FadeMelody(kMusicDipDuration, kMusicDipVolume);
    sound->FadePads(kMusicDipDuration, kMusicDipVolume);
    // Comes before the stage event, which reports this total.
    SaveManager::IncrementTotalGameTime();
    CreateStageCompleteEvent();
    DisableDrawing();
    IsWinning = true;
    SaveManager::ClearLevelToLoadOverride();

    // A negative total counts as zero. The saved score drops the fraction: 212.7 is stored as 212.
    blanc = std::max(_totalBlancPointsMode, 0.f);
    // Saved here for every won level that has a loader, because SaveProgress runs only when the
    // whole stage is over.
    if (LevelLoader::Instance()) SaveManager::SaveLevelHighScore(LevelName(), static_cast<int>(blanc));
    const bool isPracticeWalk = !_levelSequence && Scenes::Active()->Name().find("LevelSelection") != std::string::npos;
    // Without a sequence in a level selection scene, the win ends here: no overlay, no stars, no
    // change of stage.
    if (isPracticeWalk) return;

    // The bees stay above the overlay until ContinueAfter starts the next level, or until the
    // lines below find that there is none.
    SetBeeLayers(SortingLayers::OVERUI);
    if (MoveOnInSequence()) return;
    if (auto screens = UIDisplayScript::Instance()) screens->Close(CanvasPrefabString::NEWENDLEVELCANVAS);
    SetBeeLayers(SortingLayers::FOREGROUND);
    ScoreStage();
}

// True means the next level is on its way and ContinueAfter will finish the job. False leaves the
// stage to be scored by the caller.
bool GameControl::MoveOnInSequence() {
    // Taken first, because starting the next level refills the bar.
    const int score = static_cast<int>(blanc);
    if (!_levelSequence || !_levelSequence->HasNextLevel()) return false;
    // Opened before the next level comes, which cannot be taken back. The caller closes it if that level fails.
    UIDisplayScript* screens = UIDisplayScript::Instance();
    MidLevelCanvasScript* overlay =
        screens ? screens->Open<MidLevelCanvasScript>(CanvasPrefabString::NEWENDLEVELCANVAS) : nullptr;
    if (!overlay) {
        Log::Warning("[GC] The level-won overlay cannot open, so the stage ends here");
        return false;
    }
    std::shared_ptr<Transition> transition;
    if (!_levelSequence->TransitionToNextLevel(false, kPanDelay, transition)) return false;

    overlay->SetTransition(transition);
    overlay->StartCanvas(score);
    // The callback holds a share of the transition, which keeps it alive until the overlay ends
    // and ContinueAfter uses it by reference.
    overlay->SetEndCallback([self = Ref(this), transition] { self->ContinueAfter(*transition); });
    return true;
}

void GameControl::ContinueAfter(Transition& transition) {
    OnResume();
    transition.BeginPostTransition(2.f, 0.5f);
    EnableDrawing();
    // Runs after ContinueAfter has returned, so it must not capture `transition`, whose owner may
    // be gone by then.
    const auto startLevel = [this] {
        SceneManager::Instance()->Initialize(false);
        SetBeeLayers(SortingLayers::FOREGROUND);
    };
    TweenUtilities::RunAfterDelay(this, startLevel, kNextLevelStartDelay);
}

void GameControl::ScoreStage() {
    if (StagesManager::Instance()) Log::Info("Three star and two star pts updated!");
    const StarPoints needed = StarPoints::OfStage(currentStageNum);
    const StageScore result = CrystalIsStarsMode
                                  ? StageScore::FromCrystals(CrystalsCollected(), _levelHasCrystal, needed)
                                  : StageScore::FromPoints(blanc, needed);
    // In points mode this is the value `blanc` already had. In crystal mode it is replaced by
    // points made up from the crystals.
    blanc = result.score;
    // With the default marks of 300 and 500, a score of 250 fills 0.5 and the two-star mark sits
    // at 0.6.
    fractionPoint = blanc / static_cast<float>(needed.three);
    fractionSilverPoint = static_cast<float>(needed.two) / static_cast<float>(needed.three);

    // Must be read before SaveProgress writes the new stars, as the completionist check is given
    // the total from before this win.
    const int starsBefore = SaveManager::GetAllNormalLevelStars();
    SaveProgress(result.stars);
    // Only schedules the change of stage, so ReportAchievements still finds the stage just won as
    // the playing one.
    ShowEndStageScreen(false, needed.two, needed.three, result.stars);
    ReportAchievements(starsBefore);
}

void GameControl::SaveProgress(int stars) const {
    if (_levelSequence) {
        const int stage = SaveManager::GetCurrentPlayingStage();
        SaveManager::ClearNewlyUnlockedLevels();
        SaveManager::SetGotoLevelSelectionLevel(stage);
        SaveManager::SetNewlyUnlocked(stage);
    }
    const std::string level = LevelName();
    // A replay never lowers the stars: 1 star after a saved 3 is ignored. A first completion is
    // written even with 0.
    if (!SaveManager::IsLevelComplete(level) || stars > SaveManager::GetLevelStars(level)) {
        SaveManager::SetLevelStars(level, stars);
    }
    SaveManager::SetLevelPlayed(level);
    SaveManager::SaveLevelHighScore(level, static_cast<int>(blanc));
    SaveManager::UpdateSecretUnlockStatus();
}

void GameControl::ReportAchievements(int starsBefore) const {
    const bool isSecret = GeneralTools::GetLoadedLevelName().starts_with('0');
    // Stages count from 1, hence the shift. With ten levels to a stage, stage 10 gives 9 / 10 + 1
    // = 1 and stage 11 gives 2. Secret levels, whose names begin with 0, belong to chapter 0.
    const int chapter = isSecret ? 0 : (SaveManager::GetCurrentPlayingStage() - 1) / Constants::LEVELS_PER_STAGE + 1;
    if (isSecret)
        Log::Info("IsChapterComplete(chapterNum): {}",
                  ChapterCompleteAchievement::IsChapterComplete(0) ? "True" : "False");
    ChapterCompleteAchievement::CheckAndSetChapterComplete(chapter);
    CompletionistAchievement::CheckAndSetCompletionist(starsBefore);
}

void GameControl::CreateStageCompleteEvent() const {
    if (!LevelLoader::Instance()) return Log::Info("CreateStageCompleteEvent: No Level Loader in scene!");
    // A missing bee is reported as -1 but adds nothing to the total: blue 120 without a red bee is
    // sent as 120, -1 and 120.
    const auto costOf = [this](std::string_view tag) {
        const BeeScript* bee = GetBeeScript(tag);
        return bee ? bee->CostBeforePlay() : -1.f;
    };
    const float blueCost = costOf(Tags::BLUE), redCost = costOf(Tags::RED);
    const float totalCost = std::max(blueCost, 0.f) + std::max(redCost, 0.f);
    const int stage = SaveManager::GetCurrentPlayingStage();
    AnalyticsUtilities::CreateLevelEndAnalyticEvent(stage, DeathCount, timePassed, blueCost, redCost, totalCost,
                                                    ResourceScript::ResourcesCollected, LevelInteractable::FidgetCount,
                                                    SaveManager::GetTotalGametime());
    const bool isLastStage = stage == Constants::CHAPTER_COUNT * Constants::LEVELS_PER_STAGE;
    if (isLastStage && SegmentAPI::Instance()) SegmentAPI::Instance()->Track(Actions::GameCompleted);
}

// Threes and twos give the marks of the stage. Any other count except 1 gives one point more than
// three stars take, 501 by default. The bee's tag plays no part.
int GameControl::GetStarPoints(int starCount, std::string_view /*beeTag*/) const {
    // The level creator scene gets past this without a stages manager and then uses the default
    // marks.
    if (!StagesManager::Instance() && Scenes::Active()->Name() != GeneralString::LevelCreatorScene) {
        return kStarPointsWithoutStages;
    }
    const StarPoints needed = StarPoints::OfStage(currentStageNum);
    if (starCount == 3) return needed.three;
    if (starCount == 2) return needed.two;
    if (starCount != 1) return needed.three + 1;

    const auto cell = LevelTuning(ConfigTools::LevelConfigFile::MAX_DISTANCE_COLUMN_DODA);
    // A cell without a whole number falls through to one point below the two-star mark, 299 by
    // default.
    if (const std::optional<int> limit = TextTools::ParseInt(cell.value_or(""))) return *limit;
    Log::Warning("[GC] No max distance for current level found! Using stages manager's points");
    return needed.two - 1;
}

}  // namespace game
