/*
 * Holds a stage's levels and the index of the current one in a single object that survives scene
 * loads. GenerateSequenceObject builds it from the stage list and SetLevelSequence picks the start
 * level. TransitionToNextLevel then moves the index on by one, has the LevelLoader read the next
 * file unless the whole sequence is in already, and passes it the transition to play.
 */
#include "level/flow/LevelSequence.h"

#include "core/config/StagesManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/Transition.h"

namespace game {

REGISTER_COMPONENT(LevelSequence);

void LevelSequence::Describe(Fields<LevelSequence>& fields) {
    fields.Add("_levelSequence", &LevelSequence::GetLevelSequence, &LevelSequence::SetLevelSequence);
}

void LevelSequence::GenerateSequenceObject(int stageNum) {
    if (_instance) return Log::Error("A LevelSequence object is already present, this should not happen!");
    const Ref<StagesManager> stages = StagesManager::Instance();
    // Stages count from 1 and the list from 0, so stage 3 is entry 2.
    const std::vector<SingleLevelData>& levels = stages->masterStageList.at(stageNum - 1).levelSequence;
    Object::Create("LevelSequence")->Add<LevelSequence>()->SetLevelSequence(levels);
}

void LevelSequence::DestroySequenceObject() {
    if (_instance) _instance->GetObject()->DestroyNow();
}

void LevelSequence::OnCreate() {
    // A second holder removes itself and leaves _instance pointing at the first.
    if (_instance) {
        Log::Info("[LS] Destroying level sequence");
        return GetObject()->DestroyNow();
    }
    _instance = this;
    Scenes::KeepAcrossLoads(GetObject());
}

void LevelSequence::SetLevelSequence(std::vector<SingleLevelData> newSequence) {
    _levelSequence = std::move(newSequence);
    if (_levelSequence.empty()) return;
    // The first marked entry wins. With none marked, the index keeps its earlier value, which is
    // -1 in a fresh holder.
    const auto start = std::ranges::find_if(_levelSequence, &SingleLevelData::_isStartLevel);
    if (start == _levelSequence.end()) return Log::Error("A Level Sequence has no designated start level!");
    _currentLevel = static_cast<int>(start - _levelSequence.begin());
}

const SingleLevelData* LevelSequence::GetLevel(int id) const {
    return id >= 0 && id < SequenceLevelCount() ? &_levelSequence[id] : nullptr;
}

int LevelSequence::GetStartBlanc(int id) const {
    const SingleLevelData* level = GetLevel(id);
    if (!level) return -1;
    const auto control = GameControl::Instance();
    // With a minimum of 20 and a blanc of 35, level 2 starts at 35 but level 0 at 20, since the
    // first level has nothing to carry over.
    return std::max(level->_minimumStartingBlanc, id > 0 && control ? static_cast<int>(control->blanc) : 0);
}

bool LevelSequence::TransitionToNextLevel(bool immediateTransition, float delay,
                                          std::shared_ptr<Transition>& transitionObject) {
    transitionObject = nullptr;
    const auto loader = LevelLoader::Instance();
    if (!HasNextLevel() || !loader) return false;

    // Read first: a file that cannot be built leaves the won level as it stands, and the stage ends with it.
    const int position = _currentLevel + 1;
    const SingleLevelData& next = _levelSequence[position];
    const bool levelLoadRequired = !loader->IsSequenceFullyLoaded;
    if (levelLoadRequired && !loader->ReadNextLevel(next._levelName, position)) return false;

    // The index moves only after the read has succeeded, so a failed read leaves CurrentLevel
    // unchanged.
    _currentLevel = position;
    transitionObject = TransitionFactory::GetTransitionObject(next._transitionType);
    loader->TransitionLevel(next._levelName, _currentLevel, transitionObject, immediateTransition, delay,
                            levelLoadRequired);
    if (immediateTransition) transitionObject->BeginPostTransition(2.f, 0.f);
    return true;
}

}  // namespace game
