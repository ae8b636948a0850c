/*
 * Flies pooled orbs along tweened paths and gives them back by switching them off. The static
 * methods take a free orb, place it and start its flight. Each flight goes through `BeginFlight`,
 * which switches the orb on, so that the pooler no longer counts it as free, and returns the
 * sequence that switches it off at the end. An orb must be placed before its flight starts,
 * because the random stray points are measured from where it is.
 */
#include "visuals/effects/BlancOrbScript.h"

#include "core/constants/SortingLayers.h"
#include "core/tools/ColourTools.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "visuals/effects/ObjectPoolerScript.h"

namespace game {
namespace {

constexpr char kTint[] = "_TintColor";

Vec2 RandomInSquare(float reach) {
    return {Random::Range(-reach, reach), Random::Range(-reach, reach)};
}

}  // namespace

REGISTER_COMPONENT(BlancOrbScript);

void BlancOrbScript::CreateOrbs(int numOrbs, Vec3 from, Vec3 to) {
    constexpr float kStagger = 0.05f;
    for (int i = 0; i < numOrbs; ++i) {
        // The orbs set out together but arrive one after another: after a 0.2 s hop their flights
        // last 1 s, 1.05 s, 1.1 s and so on.
        if (BlancOrbScript* orb = Take(from)) orb->InitOrb(to, lifeTime + kStagger * i, ColourTools::GetRandomColor());
    }
}

void BlancOrbScript::ScatterOrbs(int numOrbs, Vec3 from, Color c, float speed) {
    constexpr float kFlightSeconds = 2.f;
    for (int i = 0; i < numOrbs; ++i) {
        BlancOrbScript* orb = Take(from);
        if (!orb) continue;
        orb->BeginFlight(c == Color::Black() ? ColourTools::GetRandomColor() : c).AppendInterval(kFlightSeconds);
        // Must follow `BeginFlight`, which zeroes the velocity. The sequence is only a 2 s timer
        // here; the body does the moving.
        if (RigidBody* body = orb->Get<RigidBody>()) body->Velocity = RandomInSquare(speed);
    }
}

void BlancOrbScript::InitOrbToBlancBar(Vec3 barPos, float lifetime, Color orbColor) {
    const Sequence flight = BeginFlight(orbColor);
    flight.Append(Tweens::Move(GetTransform(), Nearby(5.f, 1.f), 0.9f))
        .Append(Tweens::Move(GetTransform(), barPos, lifetime))
        .Join(TintToWhite(lifetime));
}

void BlancOrbScript::InitOrb(Vec3 to, float lifetime, Color orbColor) {
    constexpr float kSwing = 3.f;
    const Sequence flight = BeginFlight(orbColor);
    const Vec3 start = Nearby(3.f, 0.f);
    const Vec2 swing(Random::Value() < 0.5f ? -kSwing : kSwing, 0.f);
    const auto place = [this, start, to, swing](float t) {
        const Vec2 onCourse = Lerp(Vec2(start), Vec2(to), Eased(Ease::InOutQuad, t));
        // The sideways swing is 0 at both ends and full halfway: t = 0.25 gives 1 - 0.5 = 0.5,
        // which eases to 0.5, so 1.5 units; t = 0.5 gives all 3.
        GetTransform()->SetPosition(onCourse + swing * Eased(Ease::InOutQuad, 1.f - std::abs(2.f * t - 1.f)));
    };
    flight.Append(Tweens::Move(GetTransform(), start, 0.2f))
        .Append(Tweens::Value(this, 0.f, 1.f, lifetime, place).SetEase(Ease::Linear))
        .Join(TintToWhite(lifetime));
}

void BlancOrbScript::InitOrb(Color orbColor) {
    const Sequence flight = BeginFlight(orbColor);
    // Three yoyo loops go out, back and out again, so the orb vanishes at the far point after 1.5
    // s.
    flight.Append(Tweens::Move(GetTransform(), Nearby(5.f, 1.f), 0.5f).SetLoops(3, LoopType::Yoyo));
}

void BlancOrbScript::OnCreate() {
    orbRenderer = Get<MeshRenderer>();
    orbRenderer->SetSortingLayer(SortingLayers::UI);
    orbRenderer->SetSortingOrder(1);
}

BlancOrbScript* BlancOrbScript::Take(Vec3 from) {
    Object* orb = ObjectPoolerScript::current ? ObjectPoolerScript::current->GetPooledObject() : nullptr;
    if (!orb) return nullptr;
    orb->GetTransform()->SetPosition(from);
    orb->GetTransform()->SetLocalScale(Vec3(Random::Range(0.7f, 1.f)));
    return orb->Get<BlancOrbScript>();
}

Sequence BlancOrbScript::BeginFlight(Color colour) {
    GetObject()->SetActive(true);
    orbRenderer->OwnMaterial()->SetColor(kTint, colour);
    // A reused orb may still carry the speed of an earlier scatter.
    if (RigidBody* body = Get<RigidBody>()) body->Velocity = Vec2(0.f);
    return Tweens::Sequence(this).OnComplete([this] { GetObject()->SetActive(false); });
}

// Takes the present tint as its starting colour at the call, so `BeginFlight` must have set it
// first.
Tween BlancOrbScript::TintToWhite(float duration) {
    const MaterialPtr material = orbRenderer->OwnMaterial();
    return Tweens::Value(this, material->GetColor(kTint), Color::White(), duration,
                         [material](Color tint) { material->SetColor(kTint, tint); });
}

Vec3 BlancOrbScript::Nearby(float reach, float z) const {
    return WithZ(GetTransform()->Position2D() + RandomInSquare(reach), z);
}

}  // namespace game
