/// Changes a boss level's puzzle, behind a burst of static, each time that all the bees have arrived.
#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "level/objects/IngameInitializable.h"

namespace game {

class GenericEffect;
class GradientTexture;
class LevelBackground;

/// A set is one object with a whole puzzle under it. One set is drawn from each group in turn.
class ReplaceOnEnd : public IngameInitializable {
public:
    /// The sets of the next group that must not follow some set, by index.
    struct Unspawnable {
        static void Describe(Fields<Unspawnable>& fields);
        std::vector<int> _unspawnableIds;
    };

    /// A group of sets that can stand in for each other.
    struct BossSimilarSet {
        static void Describe(Fields<BossSimilarSet>& fields);
        std::vector<Ref<Object>> _bossSets;
        std::vector<Unspawnable> _unspawnableSets;  ///< One for each set, as far as it goes.
    };

    struct Gradients {
        static void Describe(Fields<Gradients>& fields);
        Color _topColor, _bottomColor;
    };

    static constexpr int kAnySet = -1;

    static void Describe(Fields<ReplaceOnEnd>& fields);

    void OnInitialize() override;
    void OnPostRestart() override {}

    void BeesReachedEnd(bool /*hasRemainingCrystals*/) { ActivateSet(kAnySet, true); }
    /// Shows that set of the next group. `useEffect` hides the change and turns the world grey again.
    void ActivateSet(int activateIndex, bool useEffect);
    void StoreOriginalPositions();
    void HideAllSets();

private:
    std::vector<Object*> AllSets() const;
    void PutAwayCurrentSet();
    void Show(Object* set, bool useEffect);
    void RuleOutSuccessors(int group, int index);
    void ResetColour();

    static constexpr Vec3 _holdPosition{100.f, 400.f, 1.f};

    std::vector<BossSimilarSet> _bossSequencedSets;
    Ref<Transform> _spawnCentre;
    Ref<GradientTexture> _gradientBackground;
    int _maxLevelSpawnCount = 2;
    Ref<GenericEffect> _activationEffect;
    int _totalEndPointOverride = 4;  ///< The number of walks times the number of bees.
    /// By the number of sets shown before. The first set leaves both as they are.
    std::vector<SpritePtr> _backgroundList;
    std::vector<Gradients> _gradientList;

    std::map<const Object*, Vec3> _setOriginalPositions;
    Ref<Object> _currentActiveSet;
    Ref<LevelBackground> _levelBackground;
    int _spawnedLevelCount = 0;
    int _currentSequenceId = 0;  ///< The group to draw from next.
};

}  // namespace game
