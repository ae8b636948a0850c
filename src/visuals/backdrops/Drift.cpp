#include "visuals/backdrops/Drift.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

/// Wider than a 21:9 view of a level by the width of the widest cloud.
constexpr float kLap = 124.f;
constexpr float kBobRate = 0.7f;  // Radians a second.

}  // namespace

REGISTER_COMPONENT(Drift);

void Drift::Describe(Fields<Drift>& fields) {
    fields.Add("_speed", &Drift::_speed).Add("_bob", &Drift::_bob);
}

void Drift::OnUpdate() {
    _age += Time::Delta();
    // Its own place is its phase, so that neighbours do not bob in step.
    GetTransform()->SetLocalPosition(
        Vec2(std::remainder(_home.x + _speed * _age, kLap), _home.y + _bob * std::sin(_age * kBobRate + _home.x)));
}

}  // namespace game
