/*
 * Builds a fence once between its two end points, then raises, lowers and recolours it. BeginPlay
 * lays the hit box along the line and hangs posts and mist on the fence's object, filling col2D,
 * _fenceList and _mistList, which the later calls work on. SetRaised changes bIsActivated together
 * with the collider, the mist and the animators, so that they stay in step through play and
 * restarts.
 */
#include "actors/traps/TrapScript.h"

#include <array>

#include "actors/ActorTools.h"
#include "actors/traps/TrapColliderScript.h"
#include "core/constants/SortingLayers.h"
#include "core/constants/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

// World units.
constexpr float kHitBoxThickness = 0.2f;
constexpr float kLengthPerPost = 0.4f;
constexpr float kEndPostInset = 0.37f;

constexpr int kMostPosts = 6;
constexpr float kPostScale = 0.3f;
constexpr size_t kMistTopStop = 2, kMistBottomStop = 3;
constexpr float kMistTopLightening = 1.3f;
// In the order of FenceAniTrigger, whose value SetRaised uses as the index. A change to one needs
// the same change to the other.
constexpr std::array kTriggerNames{"fenceUp", "fenceDown", "goingUp", "goingDown"};

// Clamped because a bright channel would pass 1: 0.5 becomes 0.65, but 0.9 would become 1.17 and
// stays at 1. The alpha of `colour` is dropped, and UpdateMistColour puts the stop's own back.
Color Lightened(Color colour) {
    const Color lighter = colour * kMistTopLightening;
    return {Clamp01(lighter.r), Clamp01(lighter.g), Clamp01(lighter.b)};
}

}  // namespace

REGISTER_COMPONENT(TrapScript, LevelSerializable);

void TrapScript::Describe(Fields<TrapScript>& fields) {
    fields.Add("SpriteToUse", &TrapScript::SpriteToUse)
        .Add("bIsActivated", &TrapScript::bIsActivated)
        .Add("damage", &TrapScript::damage)
        .Add("NumSpritesToSpawn", &TrapScript::NumSpritesToSpawn)
        .Add("fencePrefab", &TrapScript::fencePrefab)
        .Add("_mistPrefab", &TrapScript::_mistPrefab)
        .Add("TrapColor", &TrapScript::TrapColor)
        .Add("gizmosLineThickness", &TrapScript::gizmosLineThickness);
}

// Rounds to the nearest whole post and then caps: 1.3 units give 3.25, so 3 posts, while 4 units
// give 10, cut to 6. Longer fences therefore have wider gaps.
int TrapScript::PostCountFor(float length) {
    return std::min(static_cast<int>(std::lrint(length / kLengthPerPost)), kMostPosts);
}

void TrapScript::OnCreate() {
    pointA = GetObject()->FindChild("LeftPoint")->GetTransform();
    pointB = GetObject()->FindChild("RightPoint")->GetTransform();
    colObj = GetObject()->FindChild("Collider");
}

// col2D doubles as the mark that the fence is built, so a second call only looks up the camera
// again and adds no second set of posts.
void TrapScript::BeginPlay() {
    _mainCamera = Camera::Main();
    if (col2D) return;  // Play can begin more than once.
    BuildHitBox(pointA->Position2D(), pointB->Position2D());
    BuildPostsAndMist(pointA->Position2D(), pointB->Position2D());
    // Must follow both builds, since it works on the hit box, mist and animators that they create.
    SetRaised(bIsActivated, bIsActivated ? FenceAniTrigger::FENCEUP : FenceAniTrigger::FENCEDOWN);
    if (auto* editingPicture = Get<SpriteRenderer>()) editingPicture->SetSprite(nullptr);
}

void TrapScript::BuildHitBox(Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    Log::Info("Angle {}:{}, {} & {}", GetObject()->Name(), AngleOf(glm::abs(span)), from.y, to.y);
    colObj->SetTag(Tags::ENEMY);
    // A box centred on the middle of the line and turned along it: from (0, 0) to (3, 4) it sits
    // at (1.5, 2) and is 5 long.
    colObj->GetTransform()->SetPosition(WithZ(from + span / 2.f));
    colObj->GetTransform()->SetAngle(AngleOf(span));

    col2D = colObj->Add<BoxCollider>();
    col2D->IsTrigger = true;
    col2D->Size = {glm::length(span), kHitBoxThickness};
    auto* hitBox = colObj->Add<TrapColliderScript>();
    hitBox->linkedTrap = this;
    // A copy, so a later change to the fence's `damage` does not reach the hit box.
    hitBox->damage = damage;
}

void TrapScript::BuildPostsAndMist(Vec2 from, Vec2 to) {
    // Replaces the count that came from the level with one that fits the fence's length.
    NumSpritesToSpawn = PostCountFor(glm::distance(from, to));
    const int last = NumSpritesToSpawn - 1;
    const Vec2 inset = Normalized(to - from) * kEndPostInset;
    // All the mist goes in front of the frontmost post: mist sorted between the posts would cost a draw call for each.
    const int mistOrder = ActorTools::DepthOrder(_mainCamera, std::min(from.y, to.y)) + 1;
    for (int i = 0; i <= last; ++i) {
        // Even steps from end to end. A fence 2 units long has 5 posts, spaced 0.5 apart, but the
        // end posts are pulled in to 0.37 and 1.63; their mist stays at 0 and 2.
        const Vec2 at = Lerp(from, to, InverseLerp(0.f, static_cast<float>(last), static_cast<float>(i)));
        AddMist(at, mistOrder);
        AddPost(i == 0 ? at + inset : i == last ? at - inset : at);
    }
}

void TrapScript::AddMist(Vec2 at, int sortingOrder) {
    auto* mist = Instantiate(_mistPrefab, {.parent = GetObject(), .position = WithZ(at)})->Get<ParticleSystem>();
    mist->SetSortingOrder(sortingOrder);
    _mistList.emplace_back(mist);
}

void TrapScript::AddPost(Vec2 at) {
    auto* post = Instantiate(fencePrefab, {.parent = GetObject(), .position = WithZ(at)})->Get<SpriteRenderer>();
    post->GetTransform()->SetLocalScale(Vec3(kPostScale));
    post->Mode = SpriteRenderer::DrawMode::Sliced;
    post->FlipX = SpriteToUse == FenceType::DIAGONALRL;
    post->SetColor(ColourTools::GetColor(TrapColor));
    post->SetSortingLayer(SortingLayers::FOREGROUND);
    post->SetSortingOrder(ActorTools::DepthOrder(_mainCamera, at.y));
    _fenceList.emplace_back(post);
}

// Before the fence is built there is no collider and both lists are empty. The call then still
// records bIsActivated, which BeginPlay reads to show the fence.
void TrapScript::SetRaised(bool raised, FenceAniTrigger show) {
    bIsActivated = raised;
    if (col2D) col2D->SetEnabled(raised);
    for (ParticleSystem* mist : _mistList) raised ? mist->Play() : mist->Stop();
    for (Animator* animator : GetObject()->GetAllInChildren<Animator>()) {
        animator->SetTrigger(kTriggerNames[static_cast<size_t>(show)]);
    }
}

void TrapScript::UpdateFenceColour(Color colour) {
    for (SpriteRenderer* post : _fenceList) post->SetColor(colour);
}

void TrapScript::UpdateMistColour(Color colour, std::optional<Color> topColour) {
    for (ParticleSystem* mist : _mistList) {
        // The stops keep their alphas, which are what fades the mist in and out.
        Color& top = mist->ColorOverLifetime.stops.at(kMistTopStop);
        Color& bottom = mist->ColorOverLifetime.stops.at(kMistBottomStop);
        top = topColour.value_or(Lightened(colour)).WithAlpha(top.a);
        bottom = colour.WithAlpha(bottom.a);
        mist->Stop();
        // A lowered fence takes the new colour too, but its mist stays stopped.
        if (bIsActivated) mist->Play();
    }
}

void TrapScript::SaveState() {
    _savedState = State{BaseRestartState(GetObject()), bIsActivated};
}

void TrapScript::RestoreState() {
    if (!_savedState) return;
    TransformTools::SetLocalTransformData(GetTransform(), _savedState->_transformData);
    // The two states differ here, so flipping the present one gives the saved one.
    if (_savedState->bIsActivated == bIsActivated) return;
    bIsActivated ? DeactivateTrap() : ActivateTrap();
}

}  // namespace game
