/*
 * Runs the play of a level: it resets the state, gathers the bees, reads the level's tuning from
 * the config table and then watches blanc frame by frame. OnStart leads to Initialize, which tries
 * again later when the bees are not there yet and sets _initialized once it gets through; until
 * then OnUpdate merely counts time. gameOverReason links the parts: Initialize clears it,
 * WatchBlanc sets it when blanc runs out, and OnUpdate then waits for a press to restore. Pausing
 * stops time and drawing together.
 */
#include "level/control/GameControl.h"

#include "actors/bees/BeeScript.h"
#include "actors/pickups/StopTotemScript.h"
#include "core/config/ConfigTools.h"
#include "core/constants/GeneralString.h"
#include "core/constants/Tags.h"
#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Screen.h"
#include "level/control/HeadsUpDisplay.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelSequence.h"
#include "level/goals/EfficiencyCrystal.h"
#include "level/goals/EndPointScript.h"
#include "level/objects/CheckPointRestartHandler.h"
#include "level/objects/IngameInitializable.h"
#include "platform/Device.h"
#include "services/analytics/AnalyticsUtilities.h"
#include "story/tutorials/IntroManager.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game {
namespace {

using Columns = ConfigTools::LevelConfigFile;

constexpr int kPhoneFrameRate = 60;
// Used when the level's cell in the config table is missing or not a number.
constexpr int kDefaultMaxPathCost = 500;
constexpr float kGodModeBlanc = 9999999.f;
constexpr Color kDefaultOccColor{0.f, 0.f, 0.f, 0.8f};

void OpenHeadsUpDisplay() {
    HeadsUpDisplay::Open();
    HeadsUpDisplay::SetAvailable({HeadsUpDisplay::Element::BLANCBAR, HeadsUpDisplay::Element::INFO}, false);
}

// False as well when the scene has no IntroManager, so OnUpdate adds no idle time there.
bool IsBetweenTutorials() {
    return IntroManager::Instance() && !IntroManager::IsOngoing();
}

}  // namespace

REGISTER_COMPONENT(GameControl);

void GameControl::Describe(Fields<GameControl>& fields) {
    fields.Add("RecolourIgnoresEndpointCount", &GameControl::RecolourIgnoresEndpointCount)
        .Add("_isGodModeOn", &GameControl::_isGodModeOn)
        .Add("PingObj", &GameControl::PingObj)
        .Action("SetIdleTime", &GameControl::SetIdleTime)
        .Action("ShakeCamera", &GameControl::ShakeCamera)
        .Action("RepeatFixCamera", &GameControl::RepeatFixCamera)
        .Action("SpawnPing", &GameControl::SpawnPing);
}

bool GameControl::IsIgnoredLevel() {
    return std::ranges::count(IgnoreLevels, Scenes::Active()->Name()) > 0;
}

// Under a LevelLoader, the level's name comes from the loader and not from the scene; without one,
// from GeneralTools. LevelTuning looks up its row by this name.
std::string GameControl::LevelName() {
    return LevelLoader::Instance() ? LevelLoader::Instance()->CurrentLevelName() : GeneralTools::GetLoadedLevelName();
}

std::optional<std::string> GameControl::LevelTuning(int column) {
    return ConfigTools::GetLevelConfig().GetColumn(LevelName(), column);
}

void GameControl::OnCreate() {
    ConfigTools::PopulateGameControlModes(*this);
    if (platform::Device::IsPhone()) Screen::SetTargetFrameRate(kPhoneFrameRate);
}

void GameControl::OnStart() {
    // A menu whose bee draws starts its play itself; until then the level's display has no business there.
    const bool inMenu = Scenes::Active()->Name() == GeneralString::LevelSelection;
    if (!IsIgnoredLevel() && !inMenu) Initialize(true);
    // These resets also run when Initialize has put itself off, so they may come before the
    // attempt that succeeds.
    DeathCount = 0;
    TotalUnsavedGametime = 0.f;
    blanc = maxBlanc = 1.f;
    OnStartEnded();
}

// Everything up to CollectBees runs again on each attempt, so those steps must bear repeating;
// FitCamera guards itself against it. What follows runs once the bees are found, and relies on the
// level sequence that CollectBees stores.
void GameControl::Initialize(bool shouldRecalcGraph, Camera* forcedCamera) {
    Log::Info("[GameControl] Initializing");
    timePassed = IdlingTime = 0.f;
    IsGameOvering = IsWinning = false;
    FitCamera();
    ResetColours();
    OpenHeadsUpDisplay();
    CheckPointRestartHandler::ResetDeletedObjects();
    if (!CollectBees()) {
        const auto retry = [=, this, camera = Ref(forcedCamera)] { Initialize(shouldRecalcGraph, camera); };
        // Tries again two frames later, as often as it takes. The steps below, _initialized among
        // them, wait for an attempt that finds bees.
        return TweenUtilities::RunAfterXFrame(this, retry, 2);
    }

    Log::Info("Scene name: {}", Scenes::Active()->Name());
    Log::Info("Use efficiency crystal: {}", ConfigTools::GetInt("useEfficiencyCrystal").value_or(0));
    PreStartRecoloured = false;
    SetBeeMaxPathCost(Tags::BLUE);
    SetBeeMaxPathCost(Tags::RED);
    SetStartingBlanc();
    CountEndPoints();
    ResetColourParticles();
    if (EfficiencyCrystal* crystal = EfficiencyCrystal::Instance()) {
        Log::Info("Eff crystal found");
        crystal->Refresh();
    }

    InterestRate = InsureAmt = 0;
    // A static flag, so it would otherwise carry over from the level played before.
    StopTotemScript::_isStopped = false;
    // Without this reset, WatchBlanc would not report the next loss, and a press would still call
    // RestoreOnce.
    gameOverReason = GameOverReasons::NOTGAMEOVER;
    _isDeathSkipped = false;
    AnalyticsUtilities::CreateLevelStartAnalyticEvent(SaveManager::GetCurrentPlayingStage(),
                                                      SaveManager::HasLevelPlayed(LevelName()));

    for (IngameInitializable* listener : World::FindAll<IngameInitializable>()) {
        // The list was taken before the first call, and an earlier listener may have ended the
        // life of a later one.
        if (listener->IsAlive()) Guarded("a level's initialisation", [&] { listener->OnInitialize(); });
    }
    ColorAmbientOcc();
    // The first checkpoint waits until the level objects have begun play, and so taken their places.
    TweenUtilities::RunAfterFrame(this, [this] { SaveOverallState(); });
    _reachedCheckPoint = false;
    // Opens the second half of OnUpdate, now that the values it works with are set.
    _initialized = true;
}

// Keeps the camera it found and searches again only while it has none.
Camera* GameControl::MainCamera() {
    if (!_mainCamera) _mainCamera = Camera::Main();
    return _mainCamera;
}

void GameControl::FitCamera() {
    _mainCamera = Camera::Main();
    // A retry, or a further level of the stage, finds the size already enlarged.
    if (!_mainCamera || _mainCamera->OrthographicSize == _fittedCameraSize) return;
    // The enlarged size is remembered to recognise it later. If 5 is enlarged to 6, the next call
    // finds 6 and leaves it, while a new camera at 5 is fitted. The exact comparison works because
    // both fields get the same value here.
    _fittedCameraSize = _mainCamera->OrthographicSize = GeneralTools::CalcOrthosize(_mainCamera->OrthographicSize);
}

bool GameControl::CollectBees() {
    bees.clear();
    const std::vector<BeeScript*> found = World::FindAll<BeeScript>();
    // The level selection may go without bees; in any other scene, finding none means that it is
    // too early, and Initialize tries again.
    if (found.empty() && Scenes::Active()->Name() != GeneralString::LevelSelection) return false;

    _levelSequence = LevelSequence::Instance();
    // Without a level sequence, the stage counts as the first.
    currentStageNum = _levelSequence ? SaveManager::GetCurrentPlayingStage() : 1;
    Log::Info("Current Stage Number is: {}", currentStageNum);
    Log::Info("[GameControl] Bee count={}", bees.size());
    bees.assign(found.begin(), found.end());
    beesReachedCount = 0;
    return true;
}

// A cell of "350" gives the bee a limit of 350; an empty or unreadable one gives 500. A tag that
// no bee carries is passed over.
void GameControl::SetBeeMaxPathCost(std::string_view beeTag) {
    BeeScript* bee = GetBeeScript(beeTag);
    if (!bee) return;
    const std::string cell = LevelTuning(Columns::MAX_DISTANCE_COLUMN_DODA).value_or("");
    Log::Info("{} max cost-{}", bee->GetObject()->Name(), cell);
    const std::optional<int> limit = TextTools::ParseInt(cell);
    bee->MaxPathCost = limit.value_or(kDefaultMaxPathCost);
    Log::Info("{} maxCost: {}", beeTag, limit ? std::to_string(*limit) : "CONFIG string NULL");
}

void GameControl::SetStartingBlanc() {
    if (_levelSequence) SetPoints(_levelSequence->GetStartBlanc(_levelSequence->CurrentLevel()));
    // Starts full, with a maxBlanc that OnUpdate can divide by.
    blanc = maxBlanc = 1.f;
}

void GameControl::CountEndPoints() {
    endPtCnt = _initialEndPointCount = static_cast<int>(World::FindAll<EndPointScript>().size());
    PrepareBackground();
}

// Reads three whole numbers as red, green and blue, parted by any of the listed marks. The default
// comes back silently when there are fewer than three parts, and with a warning when one of them
// is not a number. Further parts are ignored.
Color GameControl::GetOccColor() const {
    std::vector<std::string> parts =
        TextTools::Split(LevelTuning(Columns::OCCLUSION_COLOUR_COLUMN).value_or(""), ",.!?;: ");
    // Two separators in a row, as in "12, 34, 56", can leave empty parts, which would shift the
    // colours.
    std::erase(parts, "");
    if (parts.size() < 3) return kDefaultOccColor;
    const auto r = TextTools::ParseInt(parts[0]), g = TextTools::ParseInt(parts[1]), b = TextTools::ParseInt(parts[2]);
    if (r && g && b) return Color::FromBytes(*r, *g, *b);
    Log::Warning("[GC] Color values not a valid number value!");
    return kDefaultOccColor;
}

void GameControl::OnUpdate() {
    timePassed += Time::Delta();
    TotalUnsavedGametime += Time::Delta();
    if (IsBetweenTutorials()) IdlingTime += Time::Delta();
    // The clocks above run regardless; blanc is left alone until the level is set up.
    if (!_initialized) return;

    fractionBlanc = blanc / maxBlanc;
    fractionCost = TotalPathCost() / maxBlanc;
    WatchBlanc();
    const bool skipPressed = Input::MousePressed() || Input::Pressed("Enter");
    if (skipPressed && gameOverReason != GameOverReasons::NOTGAMEOVER) RestoreOnce();
}

// God mode refills blanc each frame, so it cannot run out. Otherwise play is lost once blanc is
// gone while something is still moving; with nothing moving, an empty bar alone does not end it.
void GameControl::WatchBlanc() {
    if (_isGodModeOn) {
        blanc = kGodModeBlanc;
    } else if (HasNoBlancLeft() && IsMoving() && gameOverReason == GameOverReasons::NOTGAMEOVER) {
        // Set before GameOver, so that the reason is known during the call, and so that the next
        // frame does not report the same loss again.
        gameOverReason = GameOverReasons::NOBLANC;
        GameOver();
        SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_NO_BLANC);
    }
}

void GameControl::OnPause() {
    Time::SetScale(0.f);
    SoundManager::Instance()->FadeInLowpass();
    DisableDrawing();
}

void GameControl::OnResume() {
    Time::SetScale(1.f);
    SoundManager::Instance()->FadeOutLowpass();
    // Drawing was switched off by OnPause, and it stays off while the bees are on their way.
    if (!IsMoving()) EnableDrawing();
}

void GameControl::OnApplicationPause(bool paused) {
    // Acts when the game goes to the background in the middle of play, that is, while the player
    // can draw or something moves.
    if (!paused || (!GetCanDraw() && !IsMoving())) return;
    if (UIDisplayScript::IsInputBlocked()) return;
    SaveManager::IncrementTotalGameTime();
    // Opens the settings as a click would, so the player comes back to them instead of to a
    // running level.
    if (PlayingCanvasScript* display = HeadsUpDisplay::Find()) display->OnClickSettings();
}

void GameControl::RepeatFixCamera() {
    // A camera works out its aspect and view afresh each frame, so finding it is all there is to do.
    Log::Info("[GC] Attempting camera fix");
    // With no camera yet, it looks again every 0.2 seconds until there is one.
    if (!MainCamera())
        TweenUtilities::RunAfterDelay(
            this, [this] { RepeatFixCamera(); }, 0.2f);
}

void GameControl::SpawnPing(Vec3 position) {
    // Does nothing when no PingObj is set; each ping is turned by a random angle from 0 to 180
    // degrees.
    if (PingObj) Instantiate(PingObj, {.position = position, .rotation = RotationFromAngle(Random::Range(0.f, 180.f))});
}

}  // namespace game
