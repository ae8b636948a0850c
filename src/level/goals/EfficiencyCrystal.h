/// The reward for short paths: earned when every bee's finished path costs less than the level's limit.
#pragma once

#include <vector>

#include "core/Singleton.h"

namespace game {

class BeeScript;

class EfficiencyCrystal : public Singleton<EfficiencyCrystal> {
public:
    static void Describe(Fields<EfficiencyCrystal>& fields);

    /// Starts over with the game controller's bees, a moment from now.
    void Refresh();
    void ShowEfficiencyCrystal(BeeScript* bee, bool isFirst);
    void HideEfficiencyCrystal(BeeScript* bee, bool isColouringLevel);
    void End();

    bool HasEfficiencyCrystal() const { return std::ssize(_completedSuccessfulBees) == _beeCount; }
    bool AllBeesCompleted() const { return std::ssize(_completedBees) == _beeCount; }

    float PathCost = 0.f;  ///< Of the bee being drawn.

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine RefreshSoon();
    void Watch(BeeScript* bee);
    Routine Celebrate();

    Ref<BeeScript> _activeBee;
    int _beeCount = 0;
    std::vector<Ref<BeeScript>> _completedBees;
    std::vector<Ref<BeeScript>> _completedSuccessfulBees;
    Ref<Object> _indicator;
};

}  // namespace game
