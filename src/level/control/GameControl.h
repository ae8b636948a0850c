/// The referee of a level: it keeps the bees, the points and the blanc bar, and decides how each attempt ends.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Template.h"
#include "level/objects/IRestartable.h"

namespace engine {
class Camera;
}

namespace game {

class BeeScript;
class EndPointScript;
class GradientTexture;
class LevelBackground;
class LevelSequence;
class StopTotemScript;
class Transition;

/// An attempt goes from drawing to walking (`IsMoving`), and from there to a checkpoint and drawing again, to a game
/// over (`IsGameOvering`) and back to the last checkpoint, or to the win (`IsWinning`). Each section below has a source
/// file of its own.
class GameControl : public Singleton<GameControl>, public IRestartable {
public:
    enum class GameOverReasons { NOTGAMEOVER, CRASHOBS, CRASHEACHOTHER, NOBLANC };

    struct State : BaseRestartState {
        using BaseRestartState::BaseRestartState;

        int _endPtCnt = 0;
        int _beesReachedCount = 0;
        int _resourcesCollected = 0;
        int _midPointReached = 0;
        bool _isColouredOnce = false;
    };

    /// What a small, a medium and a large crystal add to the pool.
    static constexpr int SPoint = 30, MPoint = 60, LPoint = 90;
    static constexpr float END_LEVEL_FADE_DURATION = 1.f;
    static constexpr float END_LEVEL_POST_FADE_DELAY = 2.f;
    /// The scenes in which the level loader starts the level.
    static constexpr std::array<std::string_view, 3> IgnoreLevels{"DefaultLevel", "DefaultLevelAddi",
                                                                  "LevelCreatorScene"};

    // The game's modes, read from "mode_config" whenever a controller is created.
    static inline bool PointsMode = false;
    static inline bool CrystalIsStarsMode = false;
    static inline bool ShieldForBoth = true;
    static inline bool FreezeImmediately = true;
    static inline int MaxStartingScore = 999;

    static void Describe(Fields<GameControl>& fields);

    Event<> OnInfoDown, OnInfoUp;
    Event<> OnPlayPressed;
    Event<> OnMidpointReached;
    Event<> OnGameOver;
    Event<> OnGameOverPostFade;  ///< The screen is black, and the checkpoint is about to be restored.
    Event<bool /*hasRemainingCrystals*/> OnAllBeesEnded;
    Event<> OnColour, OnDecolour;
    Event<std::optional<bool> /*hide*/> OnToggleUi;
    Event<> OnRestart;
    Event<> OnStartEnded;

    std::vector<Ref<BeeScript>> bees;
    Ref<BeeScript> selected;                                    ///< The bee being drawn.
    std::vector<Ref<StopTotemScript>> ActivatedStopTotemsList;  ///< Picked up and not yet used.
    Ref<LevelBackground> CurrentLevelBackground;

    float blanc = 1000.f;  ///< The bar that hits drain, full at 1. From the win on it holds the score instead.
    float maxBlanc = 1.f;
    float fractionBlanc = 0.f;
    float fractionCost = 0.f;
    float fractionPoint = 0.f;        ///< The score over the points for three stars.
    float fractionSilverPoint = 0.f;  ///< The points for two stars over those for three.
    int endPtCnt = 0;                 ///< End crystals left.
    int beesReachedCount = 0;         ///< Bees that have arrived in this walk.
    int currentStageNum = 1;

    // The level's accounts.
    int totalDamage = 0;
    int totalCollected = 0;
    int totalUsed = 0;
    int startingBlanc = 0;
    int InterestRate = 0;  ///< Per cent added to every crystal's value.
    int InterestCnt = 0;
    int InsureAmt = 0;
    int DeathCount = 0;

    float timePassed = 0.f;            ///< Seconds since the level started.
    float TotalUnsavedGametime = 0.f;  ///< Seconds not yet added to the stored total.
    float IdlingTime = 0.f;            ///< Seconds without drawing, in a tutorial's level.

    GameOverReasons gameOverReason = GameOverReasons::NOTGAMEOVER;
    bool IsGameOvering = false;
    bool IsWinning = false;
    bool ExitingLevel = false;  ///< The player is leaving, so the level can be neither lost nor won.
    bool PreStartRecoloured = false;
    bool RecolourIgnoresEndpointCount = false;  ///< Always colour fully, however many crystals are left.
    bool _levelHasCrystal = false;              ///< Set by any crystal pickup when play begins.
    Template PingObj;

    // Starting a level, and each frame: GameControl.cpp.

    static bool IsIgnoredLevel();
    /// Waits for bees, a frame at a time, if there are none yet.
    void Initialize(bool shouldRecalcGraph = false, Camera* forcedCamera = nullptr);
    bool IsInitialized() const { return _initialized; }
    Camera* MainCamera();
    /// The colour of the level's ambient shadows.
    Color GetOccColor() const;
    void OnPause();
    void OnResume();
    void RunOnRestart() { OnRestart(); }
    void SetIdleTime(float seconds) { IdlingTime = seconds; }
    void RepeatFixCamera();
    void SpawnPing(Vec3 position);

    // The bees, the point pool and Play: GameControlBees.cpp.

    Object* GetBee(std::string_view beeTag) const;
    BeeScript* GetBeeScript(std::string_view beeTag) const;
    bool IsMoving() const;
    bool IsDrawing() const;
    bool IsColouring() const { return !IsMoving() && !IsDrawing(); }
    /// Every bee holds a valid path.
    bool BeesPathReady() const;
    bool IsAnyBeePathReady() const;
    /// Exactly one bee lacks a valid path.
    bool AreOtherBeesComplete() const;
    bool ReadyToMove() const { return BeesPathReady() && !IsMoving(); }
    bool GetCanDraw() const;
    void EnableDrawing();
    void DisableDrawing();
    void SetTrailRenderVisibility(bool visible);
    void DisableLineRender();
    void RefreshEndpoints();
    void SetBeeLayers(const std::string& newLayer);
    void SpawnHitChecker(BeeScript* bee, const std::string& beeName);

    float TotalPathCost() const;
    /// What is left in the pool once the paths are paid for.
    int GetPoints() const;
    void SetPoints(int points) { _totalBlancPointsMode = static_cast<float>(points); }
    /// Adds to the pool.
    void AlterMaxBlanc(int value) { _totalBlancPointsMode += static_cast<float>(value); }
    int GetCurrentLevelBonus() const { return 0; }
    /// Charges the paths and sets the bees walking. The caller has checked that they are ready.
    void Play();

    // Colour: GameControlColour.cpp.

    /// Colours the world, provided that every bee holds a valid path.
    void RecolourWorld();
    void DecolourWorld();
    void DecolourWorldImmediate();
    void ResetColourStatus() { _isColouredOnce = false; }
    bool IsColouredOnce() const { return _isColouredOnce; }

    // Harm, the game over and checkpoints: GameControlHarm.cpp.

    /// Counts only while the bees walk. A shield on `bee` (which may be null) stops a source tagged as an enemy.
    void TakeDamage(int dmg, Vec3 at, Object* source, BeeScript* bee);
    bool HasNoBlancLeft();
    void ShakeCamera();
    void ShieldUp(BeeScript* source) { ShieldUp(source, ShieldForBoth); }
    void ShieldUp(BeeScript* source, bool shieldForBoth);
    void ShieldDown(BeeScript* source);
    void UseStopTotem();
    bool IsStopTotemActivated() const { return !ActivatedStopTotemsList.empty(); }
    void ChangeBeesSpeed(float factor);
    void RevertBeesSpeed();
    void ShouldReverseBees(bool shouldReverse);

    void GameOver();
    /// Returns to the last checkpoint, with the failed attempt's paths put back.
    void ShowGameOverScreen();
    /// Stores a checkpoint.
    void SaveOverallState();
    bool ReachedCheckPoint() const { return _reachedCheckPoint; }
    void SaveState() override;
    void RestoreState() override;

    // Arriving and winning: GameControlWin.cpp.

    void OnBeeMoveEnd(BeeScript* bee, EndPointScript* end);
    void RunOnAllBeesEnded(bool hasRemainingCrystals) { OnAllBeesEnded(hasRemainingCrystals); }
    void Win();
    /// The points that `starCount` stars take. For one star it is the level's path-cost limit.
    int GetStarPoints(int starCount, std::string_view beeTag) const;

    // Leaving a won stage: GameControlStageEnd.cpp.

    void ShowEndStageScreen(bool hasNewHighScore, int twoStarPts, int threeStarPts, int starsEarned);
    void RunEndLevelSequence();
    void RunDefaultEndLevelBehaviour();
    /// Replaces the level sequence with the next stage's, and makes that the stage being played.
    void GenerateNextLevelSequence();
    void EndFadeCallBack();

private:
    /// The name that the level's tuning and progress are stored under.
    static std::string LevelName();
    /// A cell of the level's row in the tuning table.
    static std::optional<std::string> LevelTuning(int column);
    static int CrystalsCollected();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    void FitCamera();
    bool CollectBees();
    void SetBeeMaxPathCost(std::string_view beeTag);
    void SetStartingBlanc();
    void CountEndPoints();
    void WatchBlanc();

    /// The bees that still exist.
    std::vector<BeeScript*> LiveBees() const;
    void RecordPaths() const;

    void ResetColours();
    void PrepareBackground();
    void ColorAmbientOcc() const;
    void KeepColourAtMidpoint();
    void ResetColourParticles() const;
    void TintBackdrop(Color tint, float duration) const;
    void DecolourBackdrop(float duration) const;

    void RestoreOnce();
    void RestoreOverallState();
    void RestorePath();
    void RunOnPostRestart();
    void CreateGameOverEvent() const;

    void ReachMidpoint();
    Routine FinishLevel();
    void CreateStageCompleteEvent() const;
    bool MoveOnInSequence();
    void ContinueAfter(Transition& transition);
    void ScoreStage();
    void SaveProgress(int stars) const;
    void ReportAchievements(int starsBefore) const;

    void EndStage();
    void LeaveLastStage();
    void LeaveForNextStage();
    void FadeOutThen(std::function<void()> leave);

    float _totalBlancPointsMode = 0.f;  ///< The point pool. Checkpoints leave it alone.
    float _fittedCameraSize = 0.f;
    int _initialEndPointCount = 0;
    int _midPointReached = 0;
    bool _initialized = false;
    bool _reachedCheckPoint = false;
    bool _isColouredOnce = false;  ///< A midpoint has been reached.
    bool _isDeathSkipped = false;  ///< This game over's restore has started.
    bool _isGodModeOn = false;
    bool _returnToLevelSelect = false;
    bool toShowEndStageScreen = false;
    Color _decoloredColor{0.5f, 0.5f, 0.5f, 0.5f};
    Color _halfDecoloredColor{0.8f, 0.8f, 0.8f, 0.8f};
    std::optional<State> _savedState;

    Ref<LevelSequence> _levelSequence;
    Ref<GradientTexture> _backgroundTex;
    Ref<Camera> _mainCamera;
};

}  // namespace game
