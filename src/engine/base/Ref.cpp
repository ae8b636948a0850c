/*
 * Gives each object a slot and that slot's current generation. Expiring raises the generation, so
 * old references stop matching even after the slot is reused.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace engine {

Referable::Referable() {
    if (Owner::freeSlots.empty()) {
        Owner::freeSlots.push_back(static_cast<std::uint32_t>(Owner::generations.size()));
        Owner::generations.push_back(0);
    }
    _identity._slot = Owner::freeSlots.back();
    _identity._generation = Owner::generations[_identity._slot];
    Owner::freeSlots.pop_back();
}

Referable::~Referable() {
    Expire();
}

void Referable::Expire() {
    // The destructor calls this again after an early expiry; the slot must not be freed twice.
    if (!IsAlive()) return;
    ++Owner::generations[_identity._slot];
    Owner::freeSlots.push_back(_identity._slot);
}

void ThrowDeadReference() {
    throw std::logic_error("Used a reference that is unset, or whose target was destroyed");
}

}  // namespace engine
