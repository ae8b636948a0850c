/*
 * Runs a looping fade on a sprite, and stops it at start where the closest doorway is disabled.
 * The checker reaches the glow through their common object, and either of the two may start first.
 */
#include "levelselect/decorations/PeriodicGlow.h"

#include "core/tools/ColourTools.h"
#include "core/tools/TransformTools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "levelselect/doors/LevelSelectDoorway.h"

namespace game {
namespace {

constexpr float kDimAlpha = 0.3f;
constexpr float kOutAlpha = 0.1f;

}  // namespace

REGISTER_COMPONENT(PeriodicGlow);
REGISTER_COMPONENT(LSDDistanceChecker);

void PeriodicGlow::Describe(Fields<PeriodicGlow>& fields) {
    fields.Add("_frequency", &PeriodicGlow::_frequency).Add("_canStart", &PeriodicGlow::_canStart);
}

void PeriodicGlow::OnStart() {
    if (!_canStart) return;
    auto* sprite = Get<SpriteRenderer>();
    ColourTools::SetAlpha(sprite, kDimAlpha);
    // At height 45 with a frequency of 2, the wait is (45 - 30) / 30 * 2 = 1 second. Heights below
    // 30 would give a negative wait, so they count as 0.
    _sequence = Tweens::Sequence(this)
                    .AppendInterval(std::max(0.f, (GetTransform()->Position().y - _baseY) / _baseY * _frequency))
                    .Append(Tweens::Fade(sprite, 1.f, 2.f * _frequency))
                    .AppendInterval(_frequency)
                    .Append(Tweens::Fade(sprite, kDimAlpha, _frequency))
                    .SetLoops(kForever);
}

void PeriodicGlow::KillAnimation() {
    // Clearing the flag covers a glow that has not started yet, whose OnStart would otherwise set
    // the dim alpha and begin the loop.
    _canStart = false;
    _sequence.Kill();
}

void LSDDistanceChecker::OnStart() {
    const auto* door = TransformTools::GetClosestTransform<LevelSelectDoorway>(GetTransform()->Position());
    if (!door) return;
    Log::Info("Closest doorway: {}", door->GetObject()->Name());
    if (door->IsEnabled) return;
    if (auto* glow = Get<PeriodicGlow>()) glow->KillAnimation();
    ColourTools::SetAlpha(Get<SpriteRenderer>(), kOutAlpha);
}

}  // namespace game
