/*
 * Keeps one bubble for the bee's shield and switches it on and off instead of making it anew.
 * Raising shows it and starts its animation; bursting lets its shards loose and leaves a delayed
 * callback that hides the bubble and takes the shards back. That callback belongs to a tween on
 * the bubble, so a later show or hide completes it first. Before Create there is no bubble, and
 * the other calls do nothing.
 */
#include "actors/bees/BeeShield.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr Color kBlueTint = Color::FromBytes(144, 222, 255, 203);
constexpr Color kRedTint = Color::FromBytes(255, 144, 156, 203);

}  // namespace

void BeeShield::Create(Object* beeSprite, bool blue) {
    _bubble = Instantiate(Template{"Prefabs/Effects/ShieldEffect"}, {.parent = beeSprite, .active = false});
    _bubble->GetTransform()->SetLocalPosition(Vec3(0.f));
    _renderer = _bubble->Get<SpriteRenderer>();
    _renderer->SetColor(blue ? kBlueTint : kRedTint);
}

void BeeShield::SetShown(bool shown) {
    if (!_bubble) return;
    // Completing runs a waiting burst callback now, which puts the shards back on the bubble; left
    // waiting, it would hide a shield that has since been raised.
    Tweens::Complete(_bubble.Get(), InnerCallbacks::Run);
    _bubble->SetActive(shown);
}

void BeeShield::Raise() {
    if (!_bubble) return;
    SetShown(true);
    if (Animator* animator = _bubble->Get<Animator>()) animator->SetTrigger("ShieldUp");
}

void BeeShield::Burst(float seconds) {
    if (!_bubble) return;
    const Ref<Object> shards = _bubble->FindChild("ShieldDeactivationParticle");
    if (shards) {
        // The shards stay where the shield broke while the bee walks on.
        shards->SetParent(nullptr);
        if (ParticleSystem* particles = shards->Get<ParticleSystem>()) particles->Play();
    }
    Tweens::Sequence(_bubble).AppendInterval(seconds).AppendCallback([bubble = _bubble, shards] {
        bubble->SetActive(false);
        if (!shards) return;
        shards->SetParent(bubble);
        shards->GetTransform()->SetLocalPosition(Vec3(0.f));
    });
}

void BeeShield::SetSortingOrder(int order) {
    if (_renderer) _renderer->SetSortingOrder(order);
}

}  // namespace game
