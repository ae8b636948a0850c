/// The freeze totem: it holds every patrolling enemy still for a few seconds, at once or at the stop button.
#pragma once

#include <optional>

#include "actors/pickups/PlinthPickup.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Handlers.h"

namespace game {

/// There is one freeze for the whole level, which the static members describe. Times are seconds, and -1 when idle.
class StopTotemScript : public PlinthPickup, public PointerHandler {
public:
    struct State : PlinthPickup::State {
        bool _activeable;
        bool _isStopped;
        float _stopTimeLeft;
        float StopDuration;
        float StartFrostElapsed;
        float EndFrostElapsed;
    };

    static constexpr float FrostTransitionDuration = 0.7f;
    static constexpr float SHOW_DIALOG_CHANCE = 0.3f;
    static constexpr float kIdle = -1.f;

    static void Describe(Fields<StopTotemScript>& fields);

    static inline bool _isStopped = false;
    static inline float StopTimeLeft = kIdle;
    static inline float StopDuration = 0.f;         ///< Of the totem that was picked up last.
    static inline float StartFrostElapsed = kIdle;  ///< Since the freeze began, up to `FrostTransitionDuration`.
    static inline float EndFrostElapsed = kIdle;    ///< Since it ended, likewise.

    static bool StopTotemCanPlayerMove() { return !_isStopped; }

    float stopDuration = 3.f;

    void BeginPlay() override;
    void SaveState() override;
    void RestoreState() override;

    /// Starts the freeze with this totem's duration, over again if one is running.
    void StopAll();
    /// Ice that creeps in from the edges of the main camera's picture, for a scene to call on.
    void FreezeCameraEdges();
    void UnfreezeCameraEdges();

    /// For the frame loop. It is not left to the totems, which may be put away with their puzzle set during a freeze.
    static void AdvanceClock();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void PickUp();
    static void Resume();
    /// Puts the totem on the list of those waiting for the stop button, or takes it off.
    void SetWaiting(bool waiting);

    static inline bool _hasUsedFreezeInLevel = false;  ///< The remark has been made.

    float radius = 5.f;  ///< Only carried by level files, like the next.
    bool visulizeRange = false;
    Tween tweener;
    bool _activeable = false;  ///< Picked up and not yet used.
    std::optional<State> _savedState;
};

}  // namespace game
