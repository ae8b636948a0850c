/*
 * Follows the drawing of the bees' paths and keeps two lists: bees with a finished path, and those
 * whose path is also cheap enough. Beginning a path takes its bee off both lists, and ending it
 * puts the bee back where it qualifies. The reward is due when the second list is as long as
 * _beeCount, which Watch counts up.
 */
#include "level/goals/EfficiencyCrystal.h"

#include "actors/bees/BeeScript.h"
#include "core/config/ConfigTools.h"
#include "core/constants/GeneralString.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/CrystalIndicator.h"

namespace game {
namespace {

constexpr float kRefreshDelay = 0.3f;
constexpr float kSecondPingDelay = 0.5f;

bool IsSwitchedOn() {
    return Scenes::Active()->Name() != GeneralString::LevelSelection &&
           ConfigTools::GetInt("useEfficiencyCrystal") == 1;
}

float LimitOf(const BeeScript* bee) {
    return static_cast<float>(GameControl::Instance()->GetStarPoints(1, bee->GetObject()->Tag()));
}

void AddOnce(std::vector<Ref<BeeScript>>& bees, BeeScript* bee) {
    // The lengths of the lists are compared with _beeCount, so a bee listed twice would stand in
    // for one that has failed.
    if (std::ranges::count(bees, Ref(bee)) == 0) bees.emplace_back(bee);
}

}  // namespace

REGISTER_COMPONENT(EfficiencyCrystal);

void EfficiencyCrystal::Describe(Fields<EfficiencyCrystal>& fields) {
    fields.Add("_indicator", &EfficiencyCrystal::_indicator).Action("End", &EfficiencyCrystal::End);
}

void EfficiencyCrystal::OnStart() {
    for (BeeScript* bee : GameControl::Instance()->bees) Watch(bee);
}

void EfficiencyCrystal::OnUpdate() {
    if (_activeBee) PathCost = _activeBee->pathCost;
}

void EfficiencyCrystal::Watch(BeeScript* bee) {
    bee->OnDrawBegin.Subscribe(this, &EfficiencyCrystal::ShowEfficiencyCrystal);
    bee->OnDrawEnd.Subscribe(this, &EfficiencyCrystal::HideEfficiencyCrystal);
    ++_beeCount;
}

void EfficiencyCrystal::Refresh() {
    StartRoutine(RefreshSoon());
}

Routine EfficiencyCrystal::RefreshSoon() {
    co_await Seconds(kRefreshDelay);
    _completedBees.clear();
    _completedSuccessfulBees.clear();
    _beeCount = 0;
    for (BeeScript* bee : GameControl::Instance()->bees) {
        if (!bee) continue;
        // A path that is there already counts at once.
        ShowEfficiencyCrystal(bee, true);
        HideEfficiencyCrystal(bee, false);
        Watch(bee);
    }
    // HideEfficiencyCrystal has cleared _activeBee for the bees above, so OnUpdate does not
    // overwrite this zero.
    PathCost = 0.f;
    const auto indicator = CrystalIndicator::Instance();
    if (indicator && IsSwitchedOn()) indicator->Reset();
}

void EfficiencyCrystal::ShowEfficiencyCrystal(BeeScript* bee, bool isFirst) {
    // A begin that is not the first changes nothing: the bee keeps its place in the lists.
    if (!isFirst) return;
    _activeBee = bee;
    std::erase(_completedBees, bee);
    std::erase(_completedSuccessfulBees, bee);
    if (auto indicator = CrystalIndicator::Instance()) indicator->MaxBlancAmount = LimitOf(bee);
}

void EfficiencyCrystal::HideEfficiencyCrystal(BeeScript* bee, bool /*isColouringLevel*/) {
    _activeBee = nullptr;
    // Without a cost there is no path, and the bee stays off both lists.
    if (bee->pathCost <= 0.f) return;
    AddOnce(_completedBees, bee);
    // The limit itself is already too much: with a limit of 10, a cost of 9.9 qualifies and 10
    // does not, though the bee still counts as completed.
    if (bee->pathCost >= LimitOf(bee)) return;
    AddOnce(_completedSuccessfulBees, bee);
    if (HasEfficiencyCrystal() && IsSwitchedOn()) StartRoutine(Celebrate());
}

Routine EfficiencyCrystal::Celebrate() {
    const Ref indicator = CrystalIndicator::Instance();
    if (!indicator) co_return;
    indicator->FillDistanceCrystal();
    indicator->CreateIndicatorPing();
    co_await Seconds(kSecondPingDelay);
    // Tested again, as the indicator may have gone during the wait.
    if (indicator) indicator->CreateIndicatorPing();
}

void EfficiencyCrystal::End() {
    UIDisplayScript::Instance()->Close(CanvasPrefabString::EFFICIENCYCRYSTALCANVAS);
}

}  // namespace game
