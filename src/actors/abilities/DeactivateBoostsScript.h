/// Hides the display's ability buttons in a level that has no use for them.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace game {

class DeactivateBoostsScript : public LevelSerializable {
public:
    /// Which to hide: the left button boosts, and the right one reverses.
    enum class BoostOption { NONE, BOTH, LEFT, RIGHT };

    static void Describe(Fields<DeactivateBoostsScript>& fields);

    BoostOption option = BoostOption::NONE;

    void BeginPlay() override { HideButtons(); }

private:
    /// A pause or a game over opens a new display, which has both buttons again.
    void OnLateUpdate() override { HideButtons(); }
    void HideButtons() const;
};

}  // namespace game
