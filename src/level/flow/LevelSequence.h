/// The levels of the stage being played, and which of them is the current one. It outlives scene loads.
#pragma once

#include <memory>
#include <vector>

#include "core/config/SingleLevelData.h"

namespace game {

class Transition;

/// Destroying its object drops the prepared stage.
class LevelSequence : public Component {
public:
    using SingleLevelData = game::SingleLevelData;

    static void Describe(Fields<LevelSequence>& fields);
    static Found<LevelSequence> Instance() { return FoundInstance(_instance.Get()); }

    /// Makes the holder for a stage of the stage list, counted from 1. It is an error if there is one already.
    static void GenerateSequenceObject(int stageNum);
    /// Destroys the holder at once, if there is one.
    static void DestroySequenceObject();

    /// The entry marked as the start level becomes the current one.
    void SetLevelSequence(std::vector<SingleLevelData> newSequence);
    const std::vector<SingleLevelData>& GetLevelSequence() const { return _levelSequence; }
    int SequenceLevelCount() const { return static_cast<int>(_levelSequence.size()); }
    int CurrentLevel() const { return _currentLevel; }
    /// Null outside the sequence.
    const SingleLevelData* GetLevel(int id) const;
    bool HasNextLevel() const { return _currentLevel + 1 < SequenceLevelCount(); }
    /// The level's minimum, or for a later level the last one's score if that is more. -1 outside the sequence.
    int GetStartBlanc(int id) const;

    /// Loads the next level and starts the move to it. False, with no transition and nothing moved, after the last
    /// level or when the next one's file cannot be built.
    bool TransitionToNextLevel(bool immediateTransition, float delay, std::shared_ptr<Transition>& transitionObject);
    void SetToPreviousLevel() { _currentLevel = std::max(_currentLevel - 1, 0); }

private:
    void OnCreate() override;

    static inline Ref<LevelSequence> _instance;

    std::vector<SingleLevelData> _levelSequence;
    int _currentLevel = -1;
};

}  // namespace game
