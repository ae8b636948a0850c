/// The hit box of a fence.
#pragma once

#include "actors/traps/TrapScript.h"

namespace game {

class TrapColliderScript : public Component {
public:
    int damage = 0;
    Ref<TrapScript> linkedTrap;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
