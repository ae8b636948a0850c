/// Slow lights on the map, and the check that puts one out beside a door that is shut.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// Brightens and dims its sprite for ever. Higher ones start later, so that the light climbs.
class PeriodicGlow : public Component {
public:
    static void Describe(Fields<PeriodicGlow>& fields);

    void KillAnimation();

private:
    static constexpr float _baseY = 30.f;

    void OnStart() override;

    float _frequency = 2.f;  ///< Seconds.
    bool _canStart = true;
    Sequence _sequence;
};

/// Dims the `PeriodicGlow` on its object when the nearest door is disabled.
class LSDDistanceChecker : public Component {
    void OnStart() override;
};

}  // namespace game
