/// Brings a level into the base level scene: a stage's first level as a scene, the further ones from level files.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class LevelCreator;
class LevelSequence;
class Transition;

class LevelLoader : public Component {
public:
    /// The ids of one level file. The level at position k of a sequence has its ids raised by k times this.
    static constexpr int MAX_UNIQUE_OBJECTS = 1 << 14;

    /// What a level file may set of the camera.
    struct CameraPlace {
        float size = 0.f;
        Vec3 position{0.f};
        Quat rotation = kNoRotation;
    };

    static void Describe(Fields<LevelLoader>& fields);
    static Found<LevelLoader> Instance() { return FoundInstance(_instance.Get()); }
    /// Where the next level loader sends the player, in place of the map, if its level cannot be played. It holds for
    /// that loader alone, whether its level plays or not.
    static void ReturnTo(std::string scene) { _nextReturnScene = std::move(scene); }

    /// The level scene's name, such as "2-7". Later levels of a sequence do not change it.
    const std::string& CurrentLevelName() const { return _additiveLevelToLoad; }

    /// Waits for the level scene, takes over its camera, and starts play.
    void InitializeLevel(bool isRestarting);
    void RepeatBeginPlayTillSuccess();
    void SetLoadSceneFromSequence(LevelSequence* sequence);

    /// Reads the level at that position of the sequence, switched off, for the move to it. False, with the fault logged
    /// and nothing of the level left, when its file cannot be built.
    bool ReadNextLevel(const std::string& level, int position);
    /// Brings in the level at position `idOffset` of the sequence, behind a transition: the one that `ReadNextLevel`
    /// has read when `levelLoadRequired`, and otherwise the one that `LoadAllLevels` read.
    void TransitionLevel(const std::string& newLevel, int idOffset, const std::shared_ptr<Transition>& transition,
                         bool isImmediateTransition, float delay, bool levelLoadRequired);
    /// Reads a level file and starts it. Returns its top-level objects; none, and back to the menu, when it is broken.
    std::vector<Object*> LoadSingleLevel(const std::string& level, int levelOffset, bool allowFade,
                                         bool isImmediateTransition);
    void LoadSingleLevelFromPref();
    /// Reads the rest of the sequence in advance, switched off and parked above the view.
    void LoadAllLevels(LevelSequence* sequence);
    /// Starts a level that was read in advance.
    void MoveLevelToPlay(int levelId, bool allowFade, bool showSceneNumber, bool moveLevelObjects,
                         bool shouldRecalcGraph);

    /// Rebuild the current level from its file.
    void ResetLevel();
    void ResetAdHocLevel();
    void ResetLevelAdditive(const std::string& /*level*/) {}

    bool IsSequenceFullyLoaded = false;

private:
    /// Between the parking places of consecutive levels.
    static constexpr Vec3 _levelSpawnOffsetMultiplier{0.f, 100.f, 0.f};

    void OnCreate() override;
    void OnStart() override;

    /// Decides on the level. True when it is being restarted.
    bool ChooseLevel();
    Routine LoadBehindLoadingScreen();
    Routine LoadForRestart();
    Routine StartFromFile();
    Routine InitializeWhenLoaded(bool isRestarting);
    Routine BeginPlayWhenReady();
    /// Nothing, with the fault logged, when the file cannot be built.
    std::optional<std::vector<Object*>> ReadLevel(const std::string& level, int position, bool startDisabled);
    /// Starts the level that has just been read or switched on.
    void StartLevel(bool allowFade, bool isImmediateTransition);
    void StartNextLevel(const std::string& level, bool isImmediateTransition);
    /// Back to the map, or to the scene that asked for this level, with the override and the stage dropped.
    void GiveUpOn(const std::string& level) const;

    static inline Ref<LevelLoader> _instance;
    static inline std::string _nextReturnScene;

    bool _startsFromFile = false;  ///< Plays the level file that the preferences name, and loads no level scene.
    std::string _returnScene;      ///< Where a level that cannot be played leads; the map when empty.
    Ref<LevelCreator> _levelCreator;
    Ref<LevelSequence> _levelSequence;
    std::string _additiveLevelToLoad;
    std::string _currentLevel;                                  ///< The level file last brought into play.
    std::map<int, std::vector<Ref<Object>>> _loadedLevelArray;  ///< By position in the sequence.
    std::vector<Ref<Object>> _nextLevel;                        ///< Read by `ReadNextLevel`, still switched off.
    CameraPlace _nextLevelCamera;                               ///< Where that level's file put the camera.
};

}  // namespace game
