/*
 * Pairs bees with hidden start markers by tag, and runs the closing and regrowing of a portal.
 * ClaimFor hands out a marker only after OnCreate has hidden it, and a claim is never given back.
 * The portal's steps are separate actions: one waits and then triggers the closing animation, one
 * shrinks marker and glow to nothing, and one grows them back to their stored scales.
 */
#include "actors/bees/StartPointScript.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kOpenSeconds = 1.5f;
constexpr float kRegrowSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(StartPointScript, LevelSerializable);

void StartPointScript::Describe(Fields<StartPointScript>& fields) {
    fields.Add("beeSpawnOffset", &StartPointScript::beeSpawnOffset)
        .Add("originalScale", &StartPointScript::originalScale)
        .Add("glowOrigScale", &StartPointScript::glowOrigScale)
        .Add("animator", &StartPointScript::animator)
        .Add("glow", &StartPointScript::glow)
        .Action("OnHighlight", &StartPointScript::OnHighlight)
        .Action("OnUnHighlight", &StartPointScript::OnUnHighlight)
        .Action("FinishClosing", &StartPointScript::FinishClosing)
        .Action("EndSequence", &StartPointScript::EndSequence)
        .Action("StartSequence", [](StartPointScript& self) { self.StartSequence(self.RelatedBee); });
}

StartPointScript* StartPointScript::ClaimFor(Object* bee) {
    for (StartPointScript* marker : World::FindAll<StartPointScript>(Search::IncludeInactive)) {
        const Object* object = marker->GetObject();
        // The marker has switched itself off by now, so only its parent can tell whether the place
        // it sits in is in play.
        const bool isInPlay = marker->_hidItself && (!object->Parent() || object->Parent()->IsActiveInScene());
        if (!isInPlay || marker->_claimed || object->Tag() != bee->Tag()) continue;
        // Two bees with the same tag thus get two different markers.
        marker->_claimed = true;
        marker->RelatedBee = bee;
        return marker;
    }
    return nullptr;
}

void StartPointScript::OnCreate() {
    _hidItself = true;
    GetObject()->SetActive(false);
}

void StartPointScript::BeginPlay() {
    LevelSerializable::BeginPlay();
    GetObject()->SetActive(false);
}

void StartPointScript::OnHighlight() {
    if (glow) glow->SetActive(true);
}

void StartPointScript::OnUnHighlight() {
    if (glow) glow->SetActive(false);
}

void StartPointScript::StartSequence(Object*) {
    Log::Info("[SPS] Starting sequence");
    // A regrowth still running from EndSequence would otherwise go on changing the scale.
    Tweens::Kill(GetTransform());
    if (glow) Tweens::Kill(GlowTransform());
    Tweens::Sequence(this).AppendInterval(kOpenSeconds).AppendCallback([this] {
        Log::Info("[SPS] Closing");
        if (animator) animator->SetTrigger("close");
    });
}

void StartPointScript::FinishClosing() {
    GetTransform()->SetLocalScale(Vec3(0.f));
    if (glow) GlowTransform()->SetLocalScale(Vec3(0.f));
}

void StartPointScript::EndSequence() {
    Tweens::Scale(GetTransform(), originalScale, kRegrowSeconds);
    // The first child snaps to full size at once, while the marker around it grows from whatever
    // scale it has.
    if (GetObject()->ChildCount() > 0) GetObject()->Child(0)->GetTransform()->SetLocalScale(Vec3(1.f));
    Tweens::Scale(GlowTransform(), glowOrigScale, kRegrowSeconds);
}

}  // namespace game
