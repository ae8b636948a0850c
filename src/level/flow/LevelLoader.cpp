/*
 * Brings levels into play from scenes or level files, restarts them, and swaps one for the next.
 * OnStart picks the way in; the scene loads all meet in InitializeWhenLoaded, which hands over the
 * camera and then waits for enough level objects to begin. Files go through ReadLevel, whose empty
 * optional usually leads to GiveUpOn. The levels of a sequence are either read together by
 * LoadAllLevels and shown by MoveLevelToPlay, or read one ahead by ReadNextLevel and started by
 * StartNextLevel.
 */
#include "level/flow/LevelLoader.h"

#include "actors/bees/BeeScript.h"
#include "core/constants/GeneralString.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tools/Paths.h"
#include "engine/base/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "level/files/LevelCreator.h"
#include "level/flow/LevelCamera.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/LoadingSceneLoader.h"
#include "level/flow/RestartInfoHolder.h"
#include "level/flow/SceneManager.h"
#include "level/flow/ScreenFade.h"
#include "level/flow/Transition.h"
#include "level/objects/Markers.h"
#include "ui/hud/CrystalIndicator.h"
#include "visuals/recolour/ColourPhysicsSpawner.h"

namespace game {
namespace {

// The wait in BeginPlayWhenReady and the BeginPlayAllSerializables calls must use the same
// minimum.
constexpr int kFewestLevelObjects = 5;
constexpr float kTransitionTime = 4.f;
constexpr char kFallbackLevel[] = "TEST_DEBUG_LEVEL";

// Turns "Forest.json" into "Forest"; a name without the ending stays as it is.
std::string SceneNameOf(std::string_view levelFile) {
    return TextTools::RemoveAll(levelFile, ".json");
}

// The name may be any stored text, so it has to be an existing scene that is not a menu, a loading
// screen or an ignored level. Otherwise one of those would be loaded as if it were a level.
bool IsLevelScene(const std::string& name) {
    return Scenes::Exists(name) && name != GeneralString::LoadingScene && name != GeneralString::LevelSelection &&
           name != GeneralString::InitialLoadingScene && std::ranges::count(GameControl::IgnoreLevels, name) == 0;
}

Routine TwoFrames() {
    co_await EndOfFrame();
    co_await EndOfFrame();
}

void CoverInWhite() {
    ScreenFade::Instance()->Initialize();
    ScreenFade::Instance()->SetFadeColour(Color::White());
}

// Without a camera this gives a default place and Put does nothing, so callers need not check
// Camera::Main().
LevelLoader::CameraPlace PlaceOf(const Camera* camera) {
    if (!camera) return {};
    const Transform* transform = camera->GetTransform();
    return {camera->OrthographicSize, transform->Position(), transform->Rotation()};
}

void Put(Camera* camera, const LevelLoader::CameraPlace& place) {
    if (!camera) return;
    camera->OrthographicSize = place.size;
    camera->GetTransform()->SetPosition(place.position);
    camera->GetTransform()->SetRotation(place.rotation);
}

void InitializeSpawner() {
    if (ColourPhysicsSpawner::Instance()) ColourPhysicsSpawner::Instance()->Initialize();
}

void SetSpawnerActive(bool active) {
    if (ColourPhysicsSpawner::Instance()) ColourPhysicsSpawner::Instance()->IsActive = active;
}

}  // namespace

REGISTER_COMPONENT(RestartInfoHolder);
REGISTER_COMPONENT(LevelLoader);

void LevelLoader::Describe(Fields<LevelLoader>& fields) {
    fields.Add("_startsFromFile", &LevelLoader::_startsFromFile)
        .Action("ResetLevel", &LevelLoader::ResetLevel)
        .Action("ResetAdHocLevel", &LevelLoader::ResetAdHocLevel)
        .Action("LoadSingleLevelFromPref", &LevelLoader::LoadSingleLevelFromPref);
}

void LevelLoader::OnCreate() {
    // A second loader removes itself and returns before it can replace _instance or subscribe.
    if (_instance) return GetObject()->DestroyNow();
    _instance = this;
    // Takes the name and clears it, so that a later loader does not inherit it.
    _returnScene = std::exchange(_nextReturnScene, {});
    _levelCreator = GetObject()->GetOrAdd<LevelCreator>();
    // A level that is a scene leaves, when its stage moves on, in the same way as one that came from a file.
    Scenes::OnLoaded().Subscribe(this, [this](Scene& scene) {
        // _additiveLevelToLoad must be set before a load begins, or the level's roots go unmarked.
        if (scene.Name() != _additiveLevelToLoad) return;
        const Object* camera = LevelCamera::FindIn(scene);
        for (Object* root : scene.Roots()) {
            // The camera stays unmarked, since LevelCamera deals with it. InitializeWhenLoaded
            // destroys marked roots when a later level replaces the scene's own.
            if (root != camera) root->GetOrAdd<SpawnedDeletable>();
        }
    });
}

void LevelLoader::OnStart() {
    if (_startsFromFile) {
        StartRoutine(StartFromFile());
        return;
    }
    const std::string active = Scenes::Active()->Name();
    const bool isCreator = active == GeneralString::LevelCreatorScene;
    // Started in any other scene, the loader does nothing until it is called.
    if (!isCreator && active != GeneralString::DefaultLevelAdditive && active != GeneralString::LoadingScene) return;

    const bool activeSet = Scenes::SetActive(Scenes::Find(isCreator ? active : GeneralString::DefaultLevelAdditive));
    const bool hasLoadingScene = Scenes::Find(GeneralString::LoadingScene);
    Log::Info("Active set: {}", activeSet ? "True" : "False");
    Log::Info("Loading scene loaded: {}", hasLoadingScene ? "True" : "False");
    // One scene is expected, or two with the loading scene. One more means that a level is already
    // open, so that level is initialised as it stands, without a load.
    if (Scenes::Loaded().size() > (hasLoadingScene ? 2u : 1u)) {
        Log::Info("[LL] More scenes activated than expected, skipping test load");
        _additiveLevelToLoad = GeneralTools::GetLoadedLevelName();
        return InitializeLevel(false);
    }

    // Must come before the check below, since it sets _additiveLevelToLoad.
    const bool isRestarting = ChooseLevel();
    if (!IsLevelScene(_additiveLevelToLoad)) return GiveUpOn(_additiveLevelToLoad);
    StartRoutine(isRestarting ? LoadForRestart() : LoadBehindLoadingScreen());
}

// A sequence comes first, then a restart holder, then the stored override, then the fallback. The
// result tells whether there was a holder, even when the sequence chose the level.
bool LevelLoader::ChooseLevel() {
    Log::Info("Level loader active scene called");
    const RestartInfoHolder* holder = World::Find<RestartInfoHolder>();
    if (LevelSequence* sequence = LevelSequence::Instance()) {
        Log::Info("[LL] Using LevelSequence");
        SetLoadSceneFromSequence(sequence);
    } else if (holder) {
        Log::Info("[LL] Using RestartInfoHolder");
        _additiveLevelToLoad = holder->_levelName;
    } else {
        const std::string stored = SaveManager::GetLevelToLoadOverride();
        _additiveLevelToLoad = stored.empty() ? kFallbackLevel : SceneNameOf(stored);
    }
    // Used up here, so that the next start is not taken for a restart.
    if (holder) holder->GetObject()->Destroy();
    return holder;
}

void LevelLoader::SetLoadSceneFromSequence(LevelSequence* sequence) {
    _levelSequence = sequence;
    // Takes level 0 even when a later one is current; InitializeWhenLoaded swaps that one in once
    // the scene is up.
    const SingleLevelData* first = sequence->GetLevel(0);
    _additiveLevelToLoad = first ? SceneNameOf(first->_levelName) : "";
}

Routine LevelLoader::LoadForRestart() {
    Log::Info("[LL] Is Restarting, using non-async LoadScene");
    // The white goes up first, because this load is not spread over frames as the one in
    // LoadBehindLoadingScreen is.
    CoverInWhite();
    Scenes::Load(_additiveLevelToLoad, LoadMode::Additive);
    co_await TwoFrames();
    InitializeLevel(true);
}

Routine LevelLoader::LoadBehindLoadingScreen() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(_additiveLevelToLoad, LoadMode::Additive);
    // Holds the scene back once it is loaded, until release lets it in.
    load->allowActivation = false;
    Log::Info("[LLAA] Loadop: {}", load->name);

    const Ref<LoadingSceneLoader> screen = LoadingSceneLoader::Instance();
    if (!screen) CoverInWhite();
    for (bool isReady = false; !load->done; co_await NextFrame()) {
        if (screen) screen->UpdateProgress(load->progress);
        // Only one pass gets beyond this line: when progress first reaches kReady, exchange
        // returns the old false, and from then on it returns true. The release is therefore not
        // started again each frame.
        if (load->progress < SceneLoad::kReady || std::exchange(isReady, true)) continue;
        const auto release = [load] { load->allowActivation = true; };
        if (screen) {
            // The camera has to leave the loading scene before that scene is unloaded.
            LevelCamera::KeepLoadingCamera();
            // The screen gets release as a callback, and the loop keeps running until the load is
            // done. The lambda's copy of the pointer keeps the load alive meanwhile.
            screen->UnloadLoader(release);
        } else {
            release();
        }
    }
    if (load->failed) co_return GiveUpOn(load->name);

    co_await EndOfFrame();
    InitializeLevel(false);
    co_await TwoFrames();
    // InitializeLevel only starts a routine, so the loading scene is kept for two more frames
    // before it goes.
    if (screen) Scenes::Unload(GeneralString::LoadingScene);
}

void LevelLoader::InitializeLevel(bool isRestarting) {
    StartRoutine(InitializeWhenLoaded(isRestarting));
}

Routine LevelLoader::InitializeWhenLoaded(bool isRestarting) {
    while (!GeneralTools::GetLoadedLevelScene()) co_await NextFrame();
    LevelCamera::TakeOver(*GeneralTools::GetLoadedLevelScene());
    ScreenFade::Instance()->Initialize();
    if (isRestarting) {
        Log::Info("Is restarting");
        CoverInWhite();
    }
    if (ColourPhysicsSpawner::Instance()) ColourPhysicsSpawner::Instance()->InitializePool();
    // The scene holds a stage's first level, but a restart comes back to the level that was being played.
    if (const int position = _levelSequence ? _levelSequence->CurrentLevel() : 0; position > 0) {
        // The scene's own level must go before the current one is read, or both would be in play.
        _levelCreator->ClearLevel();
        for (Object* root : GeneralTools::GetLoadedLevelScene()->Roots()) {
            if (root->Get<SpawnedDeletable>()) root->DestroyNow();  // Those that are switched off.
        }
        _currentLevel = _levelSequence->GetLevel(position)->_levelName;
        // Read as enabled, because play begins straight after; levels read ahead are read as
        // disabled.
        if (!ReadLevel(_currentLevel, position, false)) co_return GiveUpOn(_currentLevel);
    }
    RepeatBeginPlayTillSuccess();
}

void LevelLoader::RepeatBeginPlayTillSuccess() {
    StartRoutine(BeginPlayWhenReady());
}

// Checks every second frame whether enough level objects exist, then sets up the controllers. The
// level objects begin play last, when everything above them is initialised.
Routine LevelLoader::BeginPlayWhenReady() {
    while (!LevelSerializable::HasEnoughSerializablesToBegin(kFewestLevelObjects)) co_await TwoFrames();
    GameControl::Instance()->Initialize();
    if (auto indicator = CrystalIndicator::Instance()) indicator->Initialize();
    SceneManager::Instance()->Initialize(true);
    InitializeSpawner();
    LevelSerializable::BeginPlayAllSerializables(kFewestLevelObjects);
}

Routine LevelLoader::StartFromFile() {
    // This way in takes its level from the preferences, so a leftover holder would only make a
    // later load look like a restart.
    if (const auto* holder = World::Find<RestartInfoHolder>()) holder->GetObject()->Destroy();
    CoverInWhite();
    co_await EndOfFrame();
    _additiveLevelToLoad = SceneNameOf(SaveManager::GetLevelToLoadOverride());
    // A missing file is caught here, before the spawner's pool is set up.
    if (!Resources::Find(Paths::GetLevelResourceFilename(_additiveLevelToLoad), ".json")) {
        co_return GiveUpOn(_additiveLevelToLoad);
    }
    if (ColourPhysicsSpawner::Instance()) ColourPhysicsSpawner::Instance()->InitializePool();
    LoadSingleLevelFromPref();
}

// Swaps levels under a transition. With levelLoadRequired, ReadNextLevel must already have read
// the level; otherwise idOffset is the position of a level that LoadAllLevels has stored. The
// spawner is off from before the swap until the transition has been started.
void LevelLoader::TransitionLevel(const std::string& newLevel, int idOffset,
                                  const std::shared_ptr<Transition>& transition, bool isImmediateTransition,
                                  float delay, bool levelLoadRequired) {
    SetSpawnerActive(false);
    transition->BeginPreTransition();
    if (levelLoadRequired) {
        StartNextLevel(newLevel, isImmediateTransition);
    } else {
        Log::Info("[LevelLoader] Transitioning Level without loading: {}", idOffset);
        MoveLevelToPlay(idOffset, false, false, true, false);
    }
    // Comes after both branches, since each of them can initialise GameControl.
    GameControl::Instance()->DisableDrawing();
    transition->PerformTransition(kTransitionTime, delay);
    SetSpawnerActive(true);
}

// Each position has its own range of ids: id 7 of level 2 becomes 2 * MAX_UNIQUE_OBJECTS + 7.
// Levels held together do not clash as long as stored ids are from 0 to below that limit. A
// nullopt means a fault that is already logged, while an empty vector is a level without roots.
std::optional<std::vector<Object*>> LevelLoader::ReadLevel(const std::string& level, int position, bool startDisabled) {
    try {
        return _levelCreator->LoadLevel(Paths::GetLevelResourceFilename(level), position * MAX_UNIQUE_OBJECTS,
                                        startDisabled);
    } catch (const LevelFileError& fault) {
        Log::Error("{} (in the level \"{}\")", fault.what(), level);
        return std::nullopt;
    }
}

bool LevelLoader::ReadNextLevel(const std::string& level, int position) {
    Camera* camera = Camera::Main();
    const CameraPlace before = PlaceOf(camera);
    const std::optional<std::vector<Object*>> roots = ReadLevel(level, position, true);
    // The file's camera is for the new level, and the old one must be lowered out of its way first.
    _nextLevelCamera = PlaceOf(camera);
    // Done before the result is checked, so that a failed read does not leave the current level
    // with a moved camera.
    Put(camera, before);
    if (!roots) return false;
    _nextLevel.assign(roots->begin(), roots->end());
    return true;
}

// Needs a ReadNextLevel before it, whose camera place and disabled objects it uses.
void LevelLoader::StartNextLevel(const std::string& level, bool isImmediateTransition) {
    _currentLevel = level;
    Put(Camera::Main(), _nextLevelCamera);
    // The exchange empties the list, so these roots are switched on once. Roots destroyed in the
    // meantime are null and skipped.
    for (const Ref<Object>& root : std::exchange(_nextLevel, {})) {
        if (root) root->SetActive(true);
    }
    StartLevel(false, isImmediateTransition);
}

// An empty result can mean an empty name, where nothing is done, or a failed read, after which the
// return scene is being loaded.
std::vector<Object*> LevelLoader::LoadSingleLevel(const std::string& level, int levelOffset, bool allowFade,
                                                  bool isImmediateTransition) {
    if (level.empty()) return {};
    // Remembered for ResetAdHocLevel, which loads the same name again.
    _currentLevel = level;
    std::optional<std::vector<Object*>> roots = ReadLevel(level, levelOffset, false);
    if (!roots) {
        GiveUpOn(level);
        return {};
    }
    StartLevel(allowFade, isImmediateTransition);
    return std::move(*roots);
}

// The level objects begin play last, after the controllers they run beside. SceneManager is left
// alone unless the transition is immediate.
void LevelLoader::StartLevel(bool allowFade, bool isImmediateTransition) {
    GameControl::Instance()->Initialize(true);
    if (isImmediateTransition) SceneManager::Instance()->Initialize(allowFade);
    InitializeSpawner();
    LevelSerializable::BeginPlayAllSerializables(kFewestLevelObjects);
}

void LevelLoader::LoadSingleLevelFromPref() {
    LoadSingleLevel(SaveManager::GetLevelToLoadOverride(), 0, true, true);
}

void LevelLoader::LoadAllLevels(LevelSequence* sequence) {
    _levelSequence = sequence;
    // A negative current level counts as 0. Levels before the current one are not read.
    const int first = std::max(sequence->CurrentLevel(), 0);
    for (int position = first; position < sequence->SequenceLevelCount(); ++position) {
        const std::optional<std::vector<Object*>> roots =
            ReadLevel(sequence->GetLevel(position)->_levelName, position, true);
        if (!roots) {
            // All or none: each later level is then read when its turn comes.
            for (int read = first; read < position; ++read)
                LevelCreator::DestroyRoots(_loadedLevelArray.extract(read).mapped());
            return;
        }
        // Sets the levels apart so that they do not overlap: level 0 stays, and level 2 moves by
        // twice the offset.
        for (Object* root : *roots) root->GetTransform()->Translate(_levelSpawnOffsetMultiplier * float(position));
        _loadedLevelArray[position].assign(roots->begin(), roots->end());
    }
    // Reached only when every level from `first` on has been read.
    IsSequenceFullyLoaded = true;
}

void LevelLoader::MoveLevelToPlay(int levelId, bool allowFade, bool showSceneNumber, bool moveLevelObjects,
                                  bool shouldRecalcGraph) {
    // Asked first, because operator[] would add an empty entry for an unknown level.
    if (!_loadedLevelArray.contains(levelId)) {
        return Log::Error("[LevelLoader] Error moving level to view! Level ID given was: {}", levelId);
    }
    _currentLevel = _levelSequence->GetLevel(levelId)->_levelName;
    Log::Info("[LevelLoader] MoveLevelToPlay Pre Enable object");
    for (int index = 0; Object * root : _loadedLevelArray[levelId]) {
        if (!root) Log::Info("[LevelLoader] Level {}'s object {} is null.", levelId, index);
        // Undoes the shift from LoadAllLevels, so level 2 comes back by twice the offset. Roots
        // that were never shifted need moveLevelObjects to be false.
        if (root && moveLevelObjects) root->GetTransform()->Translate(-_levelSpawnOffsetMultiplier * float(levelId));
        if (root) root->SetActive(true);
        ++index;
    }
    Log::Info("[LevelLoader] MoveLevelToPlay Pre GameControl Init");
    GameControl::Instance()->Initialize(shouldRecalcGraph);
    if (showSceneNumber) SceneManager::Instance()->Initialize(allowFade);
    InitializeSpawner();
    Log::Info("[LevelLoader] MoveLevelToPlay Pre BeginPlayAllSerializables");
    LevelSerializable::BeginPlayAllSerializables(kFewestLevelObjects);
    Log::Info("[LevelLoader] MoveLevelToPlay Pre InitStage");
    Log::Info("[LevelLoader] MoveLevelToPlay End");
}

void LevelLoader::ResetLevel() {
    if (!_levelSequence) return ResetAdHocLevel();
    // The reload uses the same range of ids, so the old objects have to go before it.
    _levelCreator->ClearLevel();
    const int position = _levelSequence->CurrentLevel();
    const std::string& level = _levelSequence->GetLevel(position)->_levelName;
    const std::optional<std::vector<Object*>> roots = ReadLevel(level, position, true);
    if (!roots) return GiveUpOn(level);
    Log::Info("[LevelLoader] Objects loaded: {}", roots->size());
    // Replaces the old entry, so that MoveLevelToPlay switches on the new roots. They were not
    // shifted after reading, hence the false for moveLevelObjects.
    _loadedLevelArray[position].assign(roots->begin(), roots->end());
    MoveLevelToPlay(position, true, true, false, true);
    GameControl::Instance()->OnResume();
}

/// The name may have come from the preferences, where anything may stand, and the file from a designer.
void LevelLoader::GiveUpOn(const std::string& level) const {
    const std::string& scene = _returnScene.empty() ? GeneralString::LevelSelection : _returnScene;
    Log::Warning("[LL] Could not load the level \"{}\", returning to {}", level, scene);
    // ChooseLevel looks at both the sequence and this override, so either one left in place could
    // bring the same level back at the next start.
    SaveManager::ClearLevelToLoadOverride();
    LevelSequence::DestroySequenceObject();
    Scenes::Load(scene);
}

void LevelLoader::ResetAdHocLevel() {
    // Clears before it loads, as ResetLevel does, since the level comes back with the same offset
    // of 0.
    _levelCreator->ClearLevel();
    LoadSingleLevel(_currentLevel, 0, true, true);
    GameControl::Instance()->OnResume();
}

}  // namespace game
