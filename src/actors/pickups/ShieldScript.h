/// The shield pickup: it protects the bees from one enemy's hit, though not from a fence.
#pragma once

#include <optional>

#include "actors/pickups/PlinthPickup.h"

namespace game {

class ShieldScript : public PlinthPickup {
public:
    static constexpr float SHOW_DIALOG_CHANCE = 0.4f;

    void SaveState() override { _savedState = Snapshot(); }
    void RestoreState() override;

private:
    void OnStart() override { _hasUsedShieldInLevel = false; }
    void OnTriggerEnter(Collider& other) override;

    void OnPickUp(const std::string& beeTag);
    static void Remark(const std::string& beeTag);

    static inline bool _hasUsedShieldInLevel = false;  ///< The remark has been made.

    std::optional<State> _savedState;
};

}  // namespace game
