/*
 * Swaps in one set of level objects after another, each picked from the next group in the
 * sequence. OnInitialize records where the sets stand, hides them and schedules the first.
 * ActivateSet puts the current set away, picks a successor and later has Show start it up, after
 * which RuleOutSuccessors strikes sets from the following group. An activation has to wait for the
 * previous show, or it would pick before those exclusions apply. _spawnedLevelCount and
 * _currentSequenceId advance when a set is picked, not when it appears.
 */
#include "level/staging/ReplaceOnEnd.h"

#include <set>

#include "core/tween/DelayedCalls.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "level/goals/EndPointScript.h"
#include "visuals/backdrops/GradientTexture.h"
#include "visuals/overlays/GenericEffect.h"
#include "visuals/recolour/ColourPhysicsSpawner.h"
#include "visuals/recolour/LevelBackground.h"
#include "visuals/recolour/RecolourAnimation.h"
#include "visuals/scenery/DynamicSortingOrder.h"

namespace game {
namespace {

// Seconds.
constexpr float kHideDelay = 0.1f;
// The darkening runs from 0.5 to 1.5 seconds, so the old set leaves at 1.25 and the new one
// arrives at 1.45, both in its second half.
constexpr float kDarkenDelay = 0.5f;
constexpr float kDarkenDuration = 1.f;
constexpr float kPutAwayTime = 1.25f;
constexpr float kShowTime = 1.45f;
constexpr float kShowDelayWithoutTimeline = 1.f;
constexpr float kColourResetDelay = 0.02f;

constexpr int kFramesBeforeFirstSet = 2;
constexpr Vec3 kParkingOffset{-1000.f, 0.f, 0.f};

void StopDepthSorting(Object* set, bool stop) {
    for (DynamicSortingOrder* sorting : set->GetAllInChildren<DynamicSortingOrder>()) sorting->stopUpdateNow = stop;
}

// Ignores an index outside the list, as the two lists it is used on may differ in length.
template <class T>
void EraseAt(std::vector<T>& items, int index) {
    if (index >= 0 && index < std::ssize(items)) items.erase(items.begin() + index);
}

}  // namespace

REGISTER_COMPONENT(ReplaceOnEnd);

void ReplaceOnEnd::Unspawnable::Describe(Fields<Unspawnable>& fields) {
    fields.Add("_unspawnableIds", &Unspawnable::_unspawnableIds);
}

void ReplaceOnEnd::BossSimilarSet::Describe(Fields<BossSimilarSet>& fields) {
    fields.Add("_bossSets", &BossSimilarSet::_bossSets).Add("_unspawnableSets", &BossSimilarSet::_unspawnableSets);
}

void ReplaceOnEnd::Gradients::Describe(Fields<Gradients>& fields) {
    fields.Add("_topColor", &Gradients::_topColor).Add("_bottomColor", &Gradients::_bottomColor);
}

void ReplaceOnEnd::Describe(Fields<ReplaceOnEnd>& fields) {
    fields.Add("_bossSequencedSets", &ReplaceOnEnd::_bossSequencedSets)
        .Add("_spawnCentre", &ReplaceOnEnd::_spawnCentre)
        .Add("_gradientBackground", &ReplaceOnEnd::_gradientBackground)
        .Add("_maxLevelSpawnCount", &ReplaceOnEnd::_maxLevelSpawnCount)
        .Add("_activationEffect", &ReplaceOnEnd::_activationEffect)
        .Add("_totalEndPointOverride", &ReplaceOnEnd::_totalEndPointOverride)
        .Add("_backgroundList", &ReplaceOnEnd::_backgroundList)
        .Add("_gradientList", &ReplaceOnEnd::_gradientList);
}

void ReplaceOnEnd::OnInitialize() {
    if (_bossSequencedSets.empty()) return;
    // Positions have to be read before a set is moved away, since Show puts each set back at its
    // stored one.
    StoreOriginalPositions();
    HideAllSets();
    _currentSequenceId = 0;
    const auto showFirstSet = [this] {
        Log::Info("Activating set oninitialize");
        ActivateSet(kAnySet, false);
    };
    TweenUtilities::RunAfterXFrame(this, showFirstSet, kFramesBeforeFirstSet);

    const auto control = GameControl::Instance();
    control->OnAllBeesEnded.Subscribe(this, &ReplaceOnEnd::BeesReachedEnd);
    control->endPtCnt = _totalEndPointOverride;
    control->RecolourIgnoresEndpointCount = true;

    _levelBackground = World::Find<LevelBackground>();
    if (!_levelBackground) return;
    _levelBackground->SetHasTwoEndpoints(false);
    _levelBackground->SetPartialColour(false);
}

std::vector<Object*> ReplaceOnEnd::AllSets() const {
    std::vector<Object*> sets;
    for (const BossSimilarSet& group : _bossSequencedSets) {
        for (Object* set : group._bossSets) {
            if (set) sets.push_back(set);
        }
    }
    return sets;
}

void ReplaceOnEnd::StoreOriginalPositions() {
    _setOriginalPositions.clear();
    for (const Object* set : AllSets()) _setOriginalPositions[set] = set->GetTransform()->Position();
}

void ReplaceOnEnd::HideAllSets() {
    for (Object* set : AllSets()) {
        // Sorting stops at once but the sets go after 0.1 seconds, before the first can be shown,
        // which takes 1 second or more.
        StopDepthSorting(set, true);
        TweenUtilities::RunAfterDelay(
            set, [set] { set->SetActive(false); }, kHideDelay);
    }
}

void ReplaceOnEnd::ActivateSet(int activateIndex, bool useEffect) {
    // At the limit the current set stays; when only the groups have run out, it is still put away
    // below and nothing replaces it.
    if (_bossSequencedSets.empty() || _spawnedLevelCount >= _maxLevelSpawnCount) return;
    Sequence timeline;
    if (!useEffect) timeline = Tweens::Sequence(this);
    if (useEffect && _activationEffect) timeline = _activationEffect->Activate();
    if (_gradientBackground) {
        Tweens::Tint(_gradientBackground->GetRenderer(), Color::Black(), kDarkenDuration).SetDelay(kDarkenDelay);
    }

    // With no timeline running, the old set goes now and the new one follows a frame and 1 second
    // later.
    if (!timeline.IsActive()) PutAwayCurrentSet();
    timeline.InsertCallback(kPutAwayTime, this, [this] { PutAwayCurrentSet(); });
    if (_currentSequenceId >= std::ssize(_bossSequencedSets)) return;

    ++_spawnedLevelCount;
    const int group = _currentSequenceId++;
    const std::vector<Ref<Object>>& sets = _bossSequencedSets[group]._bossSets;
    const int count = static_cast<int>(sets.size());
    // An index outside the group shows nothing, yet the group is used up and counted.
    const int index = activateIndex == kAnySet ? Random::Range(0, count) : activateIndex;
    if (useEffect && ColourPhysicsSpawner::Instance()) ColourPhysicsSpawner::Instance()->SetBoundariesToEnd();

    const auto show = [=, this, set = index >= 0 && index < count ? sets[index] : Ref<Object>()] {
        if (set) Show(set, useEffect);
        RuleOutSuccessors(group, index);
    };
    if (!timeline.IsActive()) TweenUtilities::RunAfterFrameAndDelay(this, show, kShowDelayWithoutTimeline);
    timeline.InsertCallback(kShowTime, this, show);
}

void ReplaceOnEnd::PutAwayCurrentSet() {
    if (!_currentActiveSet) return;
    Log::Info("[REP ON END] Deactivating previous");
    _currentActiveSet->GetTransform()->SetPosition(_holdPosition + kParkingOffset);
    _currentActiveSet->SetActive(false);
}

void ReplaceOnEnd::Show(Object* set, bool useEffect) {
    // Throws for a set that StoreOriginalPositions has not recorded.
    set->GetTransform()->SetPosition(_setOriginalPositions.at(set));
    set->SetActive(true);
    _currentActiveSet = set;
    TweenUtilities::RunAfterFrame([] { RecolourableManager::UpdateRecolourables(); });
    // Only this set's objects begin play; those elsewhere in the level are not started again.
    LevelSerializable::BeginPlayInOrder(set->GetAllInChildren<LevelSerializable>());

    const auto control = GameControl::Instance();
    control->RefreshEndpoints();
    // Saving waits a frame, so the rest of this method, with its endpoint refresh, has finished
    // first.
    TweenUtilities::RunAfterFrame(control, [control] { control->SaveOverallState(); });
    EndPointScript::RefreshEndpointList();
    StopDepthSorting(set, false);
    if (!useEffect) return;
    TweenUtilities::RunAfterDelay(
        this, [this] { ResetColour(); }, kColourResetDelay);
}

void ReplaceOnEnd::RuleOutSuccessors(int group, int index) {
    const std::vector<Unspawnable>& exclusions = _bossSequencedSets[group]._unspawnableSets;
    // The last group has no successor, and a set without an exclusion entry rules nothing out.
    if (group + 1 >= std::ssize(_bossSequencedSets) || index < 0 || index >= std::ssize(exclusions)) return;
    const std::vector<int>& ids = exclusions[index]._unspawnableIds;
    BossSimilarSet& next = _bossSequencedSets[group + 1];
    // Ids go from high to low, each once, so that an erasure does not shift one still to come.
    // With sets A, B, C, D and ids 0 and 2, C goes and then A, leaving B and D; the other way
    // round, D would go instead of C.
    for (const int id : std::set<int, std::greater<>>(ids.begin(), ids.end())) {
        EraseAt(next._bossSets, id);
        // Sets and their exclusions share an index, so both lists lose the same entry.
        EraseAt(next._unspawnableSets, id);
    }
}

void ReplaceOnEnd::ResetColour() {
    GameControl::Instance()->ResetColourStatus();
    GameControl::Instance()->DecolourWorldImmediate();
    if (ColourPhysicsSpawner* spawner = ColourPhysicsSpawner::Instance()) spawner->TweenBoundariesFromEndToStart();

    // ActivateSet has already counted this set, so the first gives 0 and keeps the scene's own
    // backdrop. With three backgrounds, the second, third and fourth sets take entries 1, 2 and 0.
    const auto shownBefore = static_cast<size_t>(_spawnedLevelCount - 1);
    if (shownBefore == 0) return;
    if (_levelBackground && !_backgroundList.empty()) {
        _levelBackground->Get<SpriteRenderer>()->SetSprite(_backgroundList[shownBefore % _backgroundList.size()]);
    }
    if (_gradientBackground && !_gradientList.empty()) {
        const Gradients& sky = _gradientList[shownBefore % _gradientList.size()];
        _gradientBackground->TopColor = sky._topColor;
        _gradientBackground->BottomColor = sky._bottomColor;
        _gradientBackground->ResetTexture();
    }
}

}  // namespace game
