/*
 * Answers questions about the bees as a group, passes orders on to them, and runs the point pool
 * up to the moment they start walking. Nearly everything goes through `LiveBees`, so a bee that is
 * gone neither blocks an answer nor receives an order. While the player draws, `GetPoints`
 * previews what the paths would leave in the pool. `Play` then stores the paths for a later game
 * over and takes their cost from the pool for good.
 */
#include "actors/bees/BeeHitCheck.h"
#include "actors/bees/BeeScript.h"
#include "core/constants/Tags.h"
#include "core/sound/SoundManager.h"
#include "core/tools/ColourTools.h"
#include "core/tools/GeneralTools.h"
#include "engine/physics/Collider.h"
#include "level/control/GameControl.h"
#include "level/goals/EndPointScript.h"
#include "level/goals/PointsSaver.h"

namespace game {
namespace {

// Leaves the outputs untouched if the bee is missing or its path is not valid. The destination is
// stored as a position, not a pointer, because the crystal may be gone by the time the path is put
// back.
void Record(const BeeScript* bee, std::vector<Vec3>& points, std::vector<Vec3>& displayPoints, Vec3& endPosition) {
    if (!bee || !bee->isValidPath) return;
    points = bee->TouchPositions();
    displayPoints = bee->DisplayTouchPositions();
    if (bee->DestEndPoint) endPosition = bee->DestEndPoint->GetTransform()->Position();
}

}  // namespace

std::vector<BeeScript*> GameControl::LiveBees() const {
    std::vector<BeeScript*> live(bees.begin(), bees.end());
    std::erase(live, nullptr);
    return live;
}

BeeScript* GameControl::GetBeeScript(std::string_view beeTag) const {
    for (BeeScript* bee : bees) {
        if (bee && bee->GetObject()->Tag() == beeTag) return bee;
    }
    return nullptr;
}

Object* GameControl::GetBee(std::string_view beeTag) const {
    const BeeScript* bee = GetBeeScript(beeTag);
    return bee ? bee->GetObject() : nullptr;
}

bool GameControl::IsMoving() const {
    return std::ranges::any_of(LiveBees(), &BeeScript::IsMoving);
}

bool GameControl::IsDrawing() const {
    return std::ranges::any_of(LiveBees(), &BeeScript::IsDrawing);
}

// With no live bees this is true, since `all_of` holds for an empty list, while
// `IsAnyBeePathReady` is then false.
bool GameControl::BeesPathReady() const {
    return std::ranges::all_of(LiveBees(), &BeeScript::isValidPath);
}

bool GameControl::IsAnyBeePathReady() const {
    return std::ranges::any_of(LiveBees(), &BeeScript::isValidPath);
}

bool GameControl::AreOtherBeesComplete() const {
    const std::vector<BeeScript*> live = LiveBees();
    const auto valid = std::ranges::count_if(live, &BeeScript::isValidPath);
    Log::Info("Valid count: {}", valid);
    // With two bees and one valid path, 1 + 1 == 2 holds. With both valid, 3 differs from 2. A
    // lone bee without a path also passes, as 0 + 1 == 1.
    return valid + 1 == std::ssize(live);
}

bool GameControl::GetCanDraw() const {
    const std::vector<BeeScript*> live = LiveBees();
    // The check for an empty list is needed because `all_of` would otherwise allow drawing with no
    // bees.
    return !IsGameOvering && !IsWinning && !live.empty() && std::ranges::all_of(live, &BeeScript::GetCanDraw);
}

void GameControl::EnableDrawing() {
    for (BeeScript* bee : LiveBees()) bee->EnableDrawing();
}

void GameControl::DisableDrawing() {
    for (BeeScript* bee : LiveBees()) bee->DisableDrawing();
}

void GameControl::SetTrailRenderVisibility(bool visible) {
    for (BeeScript* bee : LiveBees()) bee->SetTrailRendererVisibility(visible);
}

void GameControl::DisableLineRender() {
    for (BeeScript* bee : LiveBees()) bee->DisableLineRender();
}

void GameControl::RefreshEndpoints() {
    for (BeeScript* bee : LiveBees()) bee->RefreshEndpoint();
}

void GameControl::SetBeeLayers(const std::string& newLayer) {
    for (BeeScript* bee : LiveBees()) ColourTools::SetSpriteLayer(bee->GetObject(), newLayer);
}

// Hangs a copy of the bee's circle collider on its trail head, so that hits there are reported for
// this bee. Does nothing if either the collider or the trail head is missing.
void GameControl::SpawnHitChecker(BeeScript* bee, const std::string& beeName) {
    const auto* circle = bee->Get<CircleCollider>();
    Object* trailHead = World::FindByName("TrailHead" + beeName);
    if (!circle || !trailHead) return;
    Object* checker = Object::Create("HitChecker", trailHead);
    CircleCollider* copy = GeneralTools::AddComponent(checker, circle);
    copy->IsTrigger = circle->IsTrigger;
    copy->Offset = circle->Offset;
    checker->Add<BeeHitCheck>()->SetBee(bee);
}

float GameControl::TotalPathCost() const {
    float total = 0.f;
    for (const BeeScript* bee : LiveBees()) total += bee->pathCost;
    // Rounds the sum, not each path: 10.6 and 10.6 cost 21, not 20.
    return std::floor(total);
}

int GameControl::GetPoints() const {
    // Once the bees walk, `Play` has already charged the paths, so subtracting them again would
    // count them twice. Before that, a pool of 100 with paths of 40.6 and 20.7 shows 100 - 61 =
    // 39.
    const float points = IsMoving() ? _totalBlancPointsMode : std::max(_totalBlancPointsMode - TotalPathCost(), 0.f);
    return static_cast<int>(std::ceil(points));
}

void GameControl::Play() {
    DisableDrawing();
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_GAME_PLAY_BUTTON);
    RecordPaths();
    for (BeeScript* bee : LiveBees()) {
        bee->IsMoving = true;
        bee->IsDrawing = false;
        bee->EnableParticle();
        bee->DisableLineRender();
        bee->SetTrailParticlesVisibility(true);
        _totalBlancPointsMode -= bee->CostBeforePlay();
    }
    // Rounding waits until every bee is charged, so fractions are not rounded up once per bee:
    // 38.7 left becomes 39. An overdrawn pool stops at 0.
    _totalBlancPointsMode = std::max(std::ceil(_totalBlancPointsMode), 0.f);
    // Raised last, so listeners find the bees moving and the pool already charged.
    OnPlayPressed();
}

void GameControl::RecordPaths() const {
    PointsSaver* saver = PointsSaver::CreatePointsSaver();
    Record(GetBeeScript(Tags::BLUE), saver->BluePoints, saver->BlueDisplayPoints, saver->BlueEndPointPos);
    Record(GetBeeScript(Tags::RED), saver->RedPoints, saver->RedDisplayPoints, saver->RedEndPointPos);
}

}  // namespace game
