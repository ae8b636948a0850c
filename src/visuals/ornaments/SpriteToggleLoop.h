/// Blinks its sprite once the level has begun.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "level/objects/LevelSerializable.h"

namespace game {

class SpriteToggleLoop : public LevelSerializable {
public:
    static void Describe(Fields<SpriteToggleLoop>& fields);

    void BeginPlay() override;
    /// The same blinking, from now and without `_totalPeriod`.
    void BeginLoop();

private:
    void OnUpdate() override;
    Routine Blink();
    void Show(bool shown) const;

    // Seconds.
    float _startDelay = 0.f;
    float _onPeriod = 0.f;
    float _offPeriod = 0.f;
    float _totalPeriod = -1.f;  ///< Unless positive, the two periods together.

    float _timer = 0.f;
    bool _started = false;
};

}  // namespace game
