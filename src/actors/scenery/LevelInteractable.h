/// Base of the scenery that answers a tap, the pen, or a bee walking by.
#pragma once

#include "engine/ui/Handlers.h"
#include "level/objects/LevelSerializable.h"

namespace game {

/// Needs a trigger collider on its object. A derived class overrides `TriggerUniversal`, and calls this one first.
class LevelInteractable : public LevelSerializable, public PointerHandler {
public:
    static void Describe(Fields<LevelInteractable>& fields);

    /// The reactions of all the level's scenery, for analytics.
    static inline int FidgetCount = 0;

    void BeginPlay() override;
    void OnPointerDown(const PointerEvent& event) override;

protected:
    bool CanTrigger() const { return _maxTriggerCount < 0 || _triggerCount < _maxTriggerCount; }

    virtual void TriggerWalk(Vec3 enterPoint) { TriggerUniversal(enterPoint); }
    virtual void TriggerDraw() { TriggerUniversal(Vec3(0.f)); }
    /// `position` is in pixels.
    virtual void TriggerTap(Vec2 position);
    virtual void TriggerUniversal(Vec3 triggerPosition);

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    /// Whether it may react now; if so, the reaction is counted and the cooldown starts.
    bool TakeTurn();

    bool _triggerOnDraw = false;
    bool _triggerOnMovePast = false;
    bool _triggerOnTap = false;
    float _cooldown = 0.5f;     ///< Seconds between two reactions.
    int _maxTriggerCount = -1;  ///< Negative for no limit.

    float _cooldownTimer = 0.f;
    int _triggerCount = 0;
};

}  // namespace game
