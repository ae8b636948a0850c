/// An ability that works while the player holds its button. A bee uses the first one on its own object.
#pragma once

namespace game {

class IActiveAbility {
public:
    virtual ~IActiveAbility() = default;

    virtual void OnActivateAbility() = 0;
    virtual void OnDeactivateAbility() = 0;
};

}  // namespace game
